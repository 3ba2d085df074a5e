/*
 * Holds the 2D routines that need a square root, an arc cosine or text formatting. Each
 * length-based one handles a zero length before it divides.
 */
#include "engine/math/Vector2.h"

#include <ostream>

#include <fmt/format.h>

#include "engine/math/detail/SmoothDamp.h"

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
    // Equal points return first, so the division below never sees zero. A negative delta skips the
    // arrival test and moves away from target.
    if (sqDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    // From (0, 0) to (3, 4) with a delta of 2: 25 > 4, so the step is (3, 4) / 5 * 2 = (1.2, 1.6).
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
    // Rounding can push the cosine just past 1, where acos would return NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product gives the side: (0, 1) to (1, 0) yields -1, hence -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return detail::SmoothDampVector<Vector2>(current, target, currentVelocity, smoothTime, maxSpeed,
                                             deltaTime);
}

}  // namespace engine
