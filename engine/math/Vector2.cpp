#include "engine/math/Vector2.h"

#include <ostream>

#include <fmt/format.h>

#include "engine/core/Time.h"

namespace engine {

std::string Vector2::ToString() const {
    return fmt::format("({:.2f}, {:.2f})", x, y);
}

std::ostream& operator<<(std::ostream& os, const Vector2& v) {
    return os << v.ToString();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 d = target - current;
    const float sqDist = d.sqrMagnitude();
    if (sqDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sqMag = v.sqrMagnitude();
    if (sqMag <= maxLength * maxLength) return v;
    return v / std::sqrt(sqMag) * maxLength;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    // sqrt(a) * sqrt(b) == sqrt(a * b): one root for both lengths.
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The scalar spring on both axes at once, with the speed cap on the length.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector2 originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    Vector2 change = current - target;
    const float sqMag = change.sqrMagnitude();
    if (sqMag > maxChange * maxChange) change = change / std::sqrt(sqMag) * maxChange;
    target = current - change;

    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector2 output = target + (change + temp) * exp;

    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = zero();
    }
    return output;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

}  // namespace engine
