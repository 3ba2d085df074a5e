#pragma once
// Bindings whose value is not a straight interpolation: Euler-angle rotations
// with a rotate mode, offset paths (punch, shake) and jumps.

#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/detail/OffsetPath.h"
#include "engine/tween/detail/TweenBinding.h"

namespace engine::detail {

/// Rotation towards Euler angles (degrees), written as a quaternion.
class EulerBinding final : public ITweenBinding {
public:
    EulerBinding(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                 const Vector3& endEuler, RotateMode mode)
        : getter_(std::move(getter)), setter_(std::move(setter)), given_(endEuler), mode_(mode) {}

    void Capture(bool relative) override;
    bool MakeFrom(bool relative) override;
    void Apply(float eased, float raw, int increments) override;

private:
    void SetChange(const Vector3& end, bool relative);

    std::function<Quaternion()> getter_;
    std::function<void(Quaternion)> setter_;
    Vector3 given_;
    RotateMode mode_;
    Quaternion startRotation_;
    Vector3 startEuler_;
    Vector3 change_;
};

/// The start value plus an offset path (punch, shake); ends where it started.
class PathBinding final : public ITweenBinding {
public:
    PathBinding(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                OffsetPath path)
        : getter_(std::move(getter)), setter_(std::move(setter)), path_(std::move(path)) {}

    void Capture(bool) override { start_ = getter_(); }
    void Apply(float eased, float, int) override { setter_(start_ + path_.Evaluate(eased)); }

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    OffsetPath path_;
    Vector3 start_;
};

/// Moves to `end` along the ease while hopping `jumps` times `power` high
/// (world up); each hop is a parabola in un-eased time.
class JumpBinding final : public ITweenBinding {
public:
    JumpBinding(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                const Vector3& end, float power, int jumps)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          given_(end),
          power_(power),
          jumps_(jumps < 1 ? 1 : jumps) {}

    void Capture(bool relative) override {
        start_ = getter_();
        end_ = relative ? start_ + given_ : given_;
    }
    void Apply(float eased, float raw, int increments) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 given_;
    float power_;
    int jumps_;
    Vector3 start_;
    Vector3 end_;
};

}  // namespace engine::detail
