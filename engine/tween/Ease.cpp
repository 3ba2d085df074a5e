/*
 * Turns a tween's normalised time into progress with one closed-form curve per ease. The short
 * EvaluateEase overload only picks default parameters and forwards to the long one, which clamps t
 * once so that the formulas can rely on 0 to 1. Bounce and elastic cases share the two helpers in
 * the anonymous namespace; the remaining curves are written out in the switch. Back and elastic
 * results can leave the 0 to 1 range on the way. Nothing is stored between calls, so equal inputs
 * give equal results.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of equal curvature, each moved to its own centre and lifted so that neighbours
// meet at 1. At t = 1/2.75 the first gives 7.5625 * 0.1322 = 1, and the second gives 0.25 + 0.75 =
// 1. The last also ends on 1: 0.015625 + 0.984375. Changing one constant alone opens a jump at a
// boundary.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// Elastic as a decaying sine: `amplitude` scales the swing, `period` (fraction
// of the tween) sets its wavelength; s is the phase that makes the curve pass
// through the end point.
struct ElasticShape {
    float amplitude;
    float period;
    float phase;
};

ElasticShape Elastic(float amplitude, float period, float defaultPeriod) {
    // A zero, negative or NaN period picks the default, which also keeps the callers' division by
    // the period from dividing by zero.
    ElasticShape e{amplitude, period > 0.0f ? period : defaultPeriod, 0.0f};
    // asin(1 / amplitude) has no real value below 1, so the amplitude is raised to 1. There
    // asin(1) is a quarter turn, hence a phase of period / 4.
    if (e.amplitude < 1.0f) {
        e.amplitude = 1.0f;
        e.phase = e.period / 4.0f;
    } else {
        // With amplitude 2 and period 0.3, asin(0.5) is a twelfth of a turn, so the phase is
        // 0.025. OutElastic's formula then starts at 2 * sin(-30 degrees) + 1 = 0.
        e.phase = e.period / kTwoPi * std::asin(1.0f / e.amplitude);
    }
    return e;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    const bool elastic =
        ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
    // The third argument means amplitude to the elastic eases and overshoot to Back, so elastic
    // needs its own neutral 1; the overshoot default would enlarge its swing.
    return EvaluateEase(ease, t, elastic ? 1.0f : kDefaultEaseOvershoot, 0.0f);
}

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    if (!(t > 0.0f)) t = 0.0f;  // also catches NaN
    // Without the upper clamp the circular eases would take the square root of a negative number.
    if (t > 1.0f) t = 1.0f;
    const float s = overshootOrAmplitude;
    switch (ease) {
        case Ease::Unset:
            // Goes through the short overload, so the caller's overshoot and period are dropped.
            // This recurses just once as long as kDefaultEase is not Unset itself.
            return EvaluateEase(kDefaultEase, t);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // The InOut power curves scale the first half to reach 0.5 at the middle and mirror it
            // for the second: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t
                            : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to
            // exactly 0.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::InElastic: {
            // The decaying wave leaves a small remainder at its far end, so both ends are returned
            // exactly.
            if (t == 0.0f || t == 1.0f) return t;
            const ElasticShape e = Elastic(s, period, 0.3f);
            const float u = t - 1.0f;
            return -(e.amplitude * std::pow(2.0f, 10.0f * u) *
                     std::sin((u - e.phase) * kTwoPi / e.period));
        }
        case Ease::OutElastic: {
            if (t == 0.0f || t == 1.0f) return t;
            const ElasticShape e = Elastic(s, period, 0.3f);
            return e.amplitude * std::pow(2.0f, -10.0f * t) *
                       std::sin((t - e.phase) * kTwoPi / e.period) +
                   1.0f;
        }
        case Ease::InOutElastic: {
            if (t == 0.0f || t == 1.0f) return t;
            const ElasticShape e = Elastic(s, period, 0.45f);
            // u runs from -1 to 1. At u = 0 the wave is -1 / amplitude, so both branches give 0.5
            // and the halves join.
            const float u = 2.0f * t - 1.0f;
            const float wave = std::sin((u - e.phase) * kTwoPi / e.period);
            return u < 0.0f ? -0.5f * e.amplitude * std::pow(2.0f, 10.0f * u) * wave
                            : 0.5f * e.amplitude * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
        }
        case Ease::InBack:
            // Dips below 0 while t < s / (s + 1), about 0.63 with the default overshoot, and still
            // ends on s + 1 - s = 1.
            return (s + 1.0f) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            const float c = s * 1.525f;
            return t < 0.5f
                       ? (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                       : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) +
                          2.0f) /
                             2.0f;
        }
        case Ease::InBounce:
            // The other bounce eases are OutBounce mirrored in time and value, so a change to that
            // helper reaches all three.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached by a number outside the enum, such as one cast from stored data; it then behaves as
    // Linear.
    return t;
}

}  // namespace engine
