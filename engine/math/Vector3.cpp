/*
 * Holds the 3D routines that need roots, trigonometry or formatting. Stepping, clamping,
 * projecting and measuring angles each deal with zero-length input before dividing by a length.
 * RotateTowards handles direction and length separately and falls back on MoveTowards when either
 * vector has no usable direction.
 */
#include "engine/math/Vector3.h"

#include <ostream>

#include <fmt/format.h>

#include "engine/math/detail/SmoothDamp.h"

namespace engine {

std::string Vector3::ToString() const {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z);
}

std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << v.ToString();
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
    const Vector3 d = target - current;
    const float sqDist = d.sqrMagnitude();
    // Testing for zero distance first keeps the division below valid. A negative delta never
    // counts as arrival and steps away from target.
    if (sqDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentMag = current.magnitude();
    const float targetMag = target.magnitude();
    // A near-zero vector has no direction to turn from or to, so only the length limit applies.
    if (currentMag <= kEpsilon || targetMag <= kEpsilon)
        return MoveTowards(current, target, maxMagnitudeDelta);

    const float newMag = Mathf::MoveTowards(currentMag, targetMag, maxMagnitudeDelta);
    const Vector3 from = current / currentMag;
    const Vector3 to = target / targetMag;
    const float dot = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    // Within reach the target direction is used exactly, which avoids overshoot; the length may
    // still be on its way.
    if (angle <= maxRadiansDelta) return to * newMag;

    // Turn within the plane of both directions; opposite directions have no such
    // plane, so any perpendicular will do.
    Vector3 ortho = to - from * dot;
    if (ortho.sqrMagnitude() < 1e-12f) {
        // The helper axis must not be parallel to from, or the cross product would vanish; up
        // takes over when from lies close to the x axis.
        ortho = Cross(from, std::fabs(from.x) < 0.9f ? right() : up());
    }
    // Needs unit length, or the cosine and sine mix below would not give a unit direction.
    ortho.Normalize();
    // From (2, 0, 0) to (0, 4, 0) with 30 degrees in radians and a length step of 1: dir is
    // (0.866, 0.5, 0), newMag 3, the result about (2.6, 1.5, 0).
    const Vector3 dir = from * std::cos(maxRadiansDelta) + ortho * std::sin(maxRadiansDelta);
    return dir * newMag;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqMag = v.sqrMagnitude();
    if (sqMag <= maxLength * maxLength) return v;
    return v / std::sqrt(sqMag) * maxLength;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqMag = Dot(onNormal, onNormal);
    if (sqMag < Mathf::Epsilon) return zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (0, 2, 0) gives 8
    // / 4 = 2, so (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / sqMag);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqMag = Dot(planeNormal, planeNormal);
    if (sqMag < Mathf::Epsilon) return v;
    // Removes what Project would return, so the two results add up to v.
    return v - planeNormal * (Dot(v, planeNormal) / sqMag);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // sqrt(a) * sqrt(b) == sqrt(a * b): one root for both lengths.
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Keeps rounding from taking acos out of its domain.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The axis only picks the sign; the angle is not measured around it.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return detail::SmoothDampVector<Vector3>(current, target, currentVelocity, smoothTime, maxSpeed,
                                             deltaTime);
}

}  // namespace engine
