#include "engine/math/Mathf.h"

#include "engine/math/detail/SmoothDamp.h"

namespace engine {

float Mathf::Round(float f) {
    // Floats at or beyond 2^23 are already integral (and this lets inf/NaN through).
    if (!(std::fabs(f) < 8388608.0f)) return f;
    // In double, f - floor(f) is exact, so the tie test is exact too.
    const double d = f;
    const double lower = std::floor(d);
    const double frac = d - lower;
    double r = lower;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(lower, 2.0) != 0.0)) r = lower + 1.0;
    // Keep the sign of the input on a zero result (-0.5 -> -0), as IEEE rounding does.
    return std::copysign(static_cast<float>(r), f);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    return detail::SmoothDamp(
        current, target, currentVelocity, smoothTime, maxSpeed, deltaTime,
        [](float change, float maxChange) { return Clamp(change, -maxChange, maxChange); },
        [](float towardsTarget, float beyondTarget) {
            return (towardsTarget > 0.0f) == (beyondTarget > 0.0f);
        });
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
