#pragma once
// One key of an AnimationCurve: a value at a time with the slopes the curve
// leaves it with (in) and arrives at the next key with (out). An infinite
// tangent makes the segment stepped. Written by data and game code, read by
// AnimationCurve::Evaluate.

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    /// Slope (value per second) arriving at this key from the previous one.
    float inTangent = 0.0f;
    /// Slope leaving this key towards the next one.
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    bool operator==(const Keyframe&) const = default;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

}  // namespace engine
