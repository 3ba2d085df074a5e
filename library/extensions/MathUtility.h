#pragma once
// Transition progress helpers.

#include <algorithm>

#include "engine/anim/AnimationCurve.h"

namespace Module::General {

class MathUtility {
public:
    /// 1 − (endTime − currentTime) / transitionTime, clamped to [0, 1]: 0 when
    /// the transition starts, 1 at and after its end.
    static float GetTimeFactor(float endTime, float currentTime, float transitionTime) {
        return std::clamp(1.0f - (endTime - currentTime) / transitionTime, 0.0f, 1.0f);
    }
    static float GetInterpolateTime(float endTime, float currentTime, float transitionTime,
                                    const engine::AnimationCurve& curve) {
        return curve.Evaluate(GetTimeFactor(endTime, currentTime, transitionTime));
    }
};

}  // namespace Module::General
