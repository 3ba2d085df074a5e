#pragma once
// A polyline with widths and colours along it (laser beams, aiming lines).
// Points are in world space or, with useWorldSpace off, in the object's space.

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows with copies of the last point (or zero), or drops the tail.
    void SetPositionCount(int count);
    /// Out-of-range indices log an error and change nothing.
    void SetPosition(int index, const Vector3& position);
    /// Zero (with an error) out of range.
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool value) { useWorldSpace_ = value; }
    bool loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }

    float startWidth() const { return widthCurve_.Evaluate(0.0f) * widthMultiplier_; }
    void SetStartWidth(float width);
    float endWidth() const { return widthCurve_.Evaluate(1.0f) * widthMultiplier_; }
    void SetEndWidth(float width);
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float value) { widthMultiplier_ = value; }
    const AnimationCurve& widthCurve() const { return widthCurve_; }
    void SetWidthCurve(AnimationCurve curve) { widthCurve_ = std::move(curve); }

    Color startColor() const { return colorGradient_.Evaluate(0.0f); }
    void SetStartColor(const Color& color);
    Color endColor() const { return colorGradient_.Evaluate(1.0f); }
    void SetEndColor(const Color& color);
    const Gradient& colorGradient() const { return colorGradient_; }
    void SetColorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }

    /// Around the points (object space); world bounds follow useWorldSpace.
    Bounds localBounds() const override;
    Bounds bounds() const override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("positions", positions_);
        v("useWorldSpace", useWorldSpace_);
        v("loop", loop_);
        v("widthMultiplier", widthMultiplier_);
        v("widthCurve", widthCurve_);
        v("colorGradient", colorGradient_);
    }

private:
    Bounds PointBounds() const;

    std::vector<Vector3> positions_{Vector3::zero(), Vector3::forward()};
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float widthMultiplier_ = 1.0f;
    AnimationCurve widthCurve_ = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    Gradient colorGradient_;
};

}  // namespace engine
