#pragma once
// The one critically damped spring behind Mathf::SmoothDamp and the vector
// SmoothDamps. V is float, Vector2 or Vector3; the two points where a scalar
// and a vector differ are passed in: how the change is capped at maxChange
// (per value or on the length), and whether the output passed the target.

#include <cmath>

namespace engine::detail {

template <class V, class Cap, class Passed>
V SmoothDamp(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed,
             float deltaTime, Cap capChange, Passed passedTarget) {
    smoothTime = 0.0001f > smoothTime ? 0.0001f : smoothTime;  // Mathf::Max(0.0001f, smoothTime)
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const V originalTo = target;
    const V change = capChange(current - target, maxSpeed * smoothTime);
    target = current - change;

    const V temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * exp;
    V output = target + (change + temp) * exp;

    // Never pass the original target; arriving there ends the motion (the
    // velocity is (output - originalTo) / deltaTime, which is zero, without
    // 0/0 when deltaTime is 0).
    if (passedTarget(originalTo - current, output - originalTo)) {
        output = originalTo;
        currentVelocity = V{};
    }
    return output;
}

/// The vector form (Vector2, Vector3): the spring on every axis at once, the
/// speed cap on the length of the change, passing judged along the motion.
template <class V>
V SmoothDampVector(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return SmoothDamp<V>(
        current, target, currentVelocity, smoothTime, maxSpeed, deltaTime,
        [](V change, float maxChange) {
            const float sqMag = change.sqrMagnitude();
            return sqMag > maxChange * maxChange ? change / std::sqrt(sqMag) * maxChange : change;
        },
        [](V towardsTarget, V beyondTarget) { return V::Dot(towardsTarget, beyondTarget) > 0.0f; });
}

}  // namespace engine::detail
