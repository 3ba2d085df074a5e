#pragma once
// CurveEase: an animation curve as a tween's ease (its value over the
// tween's progress, 0..1); a curve without keys eases linearly.

#include "engine/anim/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace Brawnex::World {

inline engine::EaseFunction CurveEase(const engine::AnimationCurve& curve) {
    if (curve.keys().empty()) return [](float t) { return t; };
    return [curve](float t) { return curve.Evaluate(t); };
}

}  // namespace Brawnex::World
