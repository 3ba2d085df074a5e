#pragma once
// A ribbon left behind a moving object: each frame (after the late callbacks)
// the trail adds the object's position once it has moved minVertexDistance
// from the last point, and drops points older than `time` seconds.

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
public:
    ~TrailRenderer() override;

    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
    /// While false no points are added; old ones still fade out.
    bool emitting() const { return emitting_; }
    void SetEmitting(bool value) { emitting_ = value; }
    const AnimationCurve& widthCurve() const { return widthCurve_; }
    void SetWidthCurve(AnimationCurve curve) { widthCurve_ = std::move(curve); }
    const Gradient& colorGradient() const { return colorGradient_; }
    void SetColorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }

    int positionCount() const { return static_cast<int>(points_.size()); }
    /// Oldest first; zero (with an error) out of range.
    Vector3 GetPosition(int index) const;
    void Clear() { points_.clear(); }

    Bounds localBounds() const override;
    Bounds bounds() const override;

    /// One frame of the trail at scaled time `now` (the render system calls it).
    void Simulate(float now);

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("time", time_);
        v("minVertexDistance", minVertexDistance_);
        v("emitting", emitting_);
        v("widthCurve", widthCurve_);
        v("colorGradient", colorGradient_);
    }

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    struct Point {
        Vector3 position;
        float born;
    };
    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    AnimationCurve widthCurve_ = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    Gradient colorGradient_;
    std::vector<Point> points_;
};

}  // namespace engine
