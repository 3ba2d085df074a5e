#pragma once
// A particle value given as a constant, a random pick between two constants,
// or a curve over the system's normalised time (times a multiplier). Made
// implicitly from a float, as game code assigns `main.startLifetime = 2`.


#include "engine/anim/AnimationCurve.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

enum class ParticleSystemCurveMode : int {
    Constant = 0,
    Curve = 1,
    TwoCurves = 2,
    TwoConstants = 3
};

struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;  // the constant in Constant mode
    float curveMultiplier = 1.0f;
    AnimationCurve curveMin;
    AnimationCurve curveMax;  // the curve in Curve mode

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMax(constant) {}  // NOLINT: assigned from numbers
    MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
    MinMaxCurve(float multiplier, AnimationCurve curve)
        : mode(ParticleSystemCurveMode::Curve),
          curveMultiplier(multiplier),
          curveMax(std::move(curve)) {}

    float constant() const { return constantMax; }
    /// The value at normalised time `time` for a random `lerp` in [0, 1].
    float Evaluate(float time, float lerp = 1.0f) const;

    template <class V>
    void Fields(V& v) {
        v("mode", mode);
        v("constantMin", constantMin);
        v("constantMax", constantMax);
        v("curveMultiplier", curveMultiplier);
        v("curveMin", curveMin);
        v("curveMax", curveMax);
    }
};

inline float MinMaxCurve::Evaluate(float time, float lerp) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constantMax;
        case ParticleSystemCurveMode::TwoConstants:
            return constantMin + (constantMax - constantMin) * lerp;
        case ParticleSystemCurveMode::Curve:
            return curveMax.Evaluate(time) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves: {
            const float a = curveMin.Evaluate(time), b = curveMax.Evaluate(time);
            return (a + (b - a) * lerp) * curveMultiplier;
        }
    }
    return constantMax;
}

}  // namespace engine
