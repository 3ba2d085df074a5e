#pragma once
// A capsule collider: a cylinder with hemispherical ends along local axis
// `direction` (0 = x, 1 = y, 2 = z). `height` is the whole length, caps
// included (m); a height below twice the radius makes a sphere. Typical limb:
// radius 0.05..0.12, height 0.2..0.45.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& value);
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    int direction() const { return direction_; }
    /// 0, 1 or 2; other values are refused with an error.
    void SetDirection(int value);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("center", center_);
        v("radius", radius_);
        v("height", height_);
        v("direction", direction_);
    }

private:
    void DescribeShape(detail::ShapeDesc& out) const override;

    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
