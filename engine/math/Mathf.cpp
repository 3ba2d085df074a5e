#include "engine/math/Mathf.h"

#include "engine/core/Time.h"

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
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;

    // Never pass the original target; arriving there ends the motion.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        // (output - originalTo) / deltaTime, which is 0, without 0/0 when deltaTime is 0.
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed,
                           Time::deltaTime());
}

}  // namespace engine
