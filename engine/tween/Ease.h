#pragma once
// Easing curves: map a tween's normalised time (0..1) to its progress. The
// standard set, plus any float(float) callable as a custom curve (the
// animator's curves plug in that way). Value tweens default to OutQuad;
// sequences and delayed calls run linearly so their timeline stays as laid out.
//
// The numbers are fixed: settings assets store an ease as its number.

#include <functional>

#include "engine/reflect/EnumNames.h"

namespace engine {

enum class Ease : int {
    Unset = 0,  // the tween's default
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

/// A custom curve: normalised time in [0, 1] to progress (0 at the start, 1 at
/// the end; values outside overshoot).
using EaseFunction = std::function<float(float)>;

/// The ease of value tweens that set none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
/// Back's default overshoot (about 10% past the end).
inline constexpr float kDefaultEaseOvershoot = 1.70158f;

/// Progress at normalised time t (clamped to [0, 1]) with the default
/// parameters. Unset evaluates as kDefaultEase.
float EvaluateEase(Ease ease, float t);

/// Progress with explicit parameters. `overshootOrAmplitude` is Back's
/// overshoot or Elastic's amplitude (below 1 counts as 1); `period` is
/// Elastic's period as a fraction of the tween, 0 picking 0.3 (0.45 for
/// InOutElastic). Other eases ignore both.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period = 0.0f);

}  // namespace engine
