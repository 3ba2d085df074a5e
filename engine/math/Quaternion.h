#pragma once
// Rotation value type. Euler angles are in degrees and applied z, then x,
// then y (q = qy * qx * qz); they read back each in [0, 360). The x angle
// reads back only within [0, 90] or [270, 360): a rotation tipped past 90
// degrees about x reads as the matching angle below 90 with y and z turned by
// 180 (Euler(120, 0, 0) reads (60, 180, 180)), so code that watches one local
// angle against a zone (a lever's rest zone of x below A or above 360 - A)
// sees x stop at 90 and 270 while z covers the whole circle. Equality is
// approximate and sign-sensitive: a == b when Dot(a, b) > 0.999999, so q and
// -q (the same rotation) compare unequal, as game code expects.
// Transform, physics joints, the camera and AI steering call these.

#include <iosfwd>
#include <string>

#include <glm/ext/quaternion_float.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr float kEpsilon = 0.000001f;

    /// Identity, so that an unset rotation is usable.
    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    explicit constexpr Quaternion(const glm::quat& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}

    glm::quat ToGlm() const { return glm::quat(w, x, y, z); }
    static constexpr Quaternion FromGlm(const glm::quat& q) { return Quaternion(q); }

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // ---- construction --------------------------------------------------------
    /// Degrees; z is applied first, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    /// Rotation by angleDeg about axis (normalised here); identity for a zero axis.
    static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
    /// Rotation whose forward (z) is `forward` and whose up (y) is as close to
    /// `upwards` as possible. A zero forward logs "Look rotation viewing vector is
    /// zero" and gives identity; a forward parallel to upwards turns forward()
    /// onto it by the shortest arc.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    /// Shortest-arc rotation turning fromDirection onto toDirection; identity when
    /// either is zero, 180 degrees about a perpendicular when they are opposite.
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);

    // ---- read-back -----------------------------------------------------------
    /// Degrees, each in [0, 360), such that Euler(eulerAngles()) is this
    /// rotation. At pitch +-90 (gimbal lock) z reads 0 and y carries the roll.
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }
    /// angleDeg in [0, 360]; the axis is right() when the angle is 0.
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up()) {
        *this = LookRotation(view, up);
    }
    void SetFromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
        *this = FromToRotation(fromDirection, toDirection);
    }

    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    /// Unit quaternion; identity when q is (near) zero.
    static Quaternion Normalize(const Quaternion& q);

    /// "(x.xxxxx, y.yyyyy, z.zzzzz, w.wwwww)", five decimals.
    std::string ToString() const;

    // ---- operators -----------------------------------------------------------
    /// Composition: (a * b) applies b first, then a.
    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    constexpr Quaternion& operator*=(const Quaternion& b) { return *this = *this * b; }
    /// Rotates the point.
    friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& p) {
        const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
        const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
                (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
                (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
    }
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
        return Dot(a, b) > 1.0f - kEpsilon;
    }

    // ---- statics -------------------------------------------------------------
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// The inverse rotation (the conjugate for a unit quaternion).
    static Quaternion Inverse(const Quaternion& q);
    /// Angle in degrees between two rotations, in [0, 180]; 0 when they are equal.
    static float Angle(const Quaternion& a, const Quaternion& b);
    /// Normalised linear interpolation along the shorter way; t is clamped.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Spherical interpolation along the shorter way; t is clamped.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Turns from towards to by at most maxDegreesDelta; a negative delta turns away.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                    float maxDegreesDelta);

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
        v("w", w);
    }
};

std::ostream& operator<<(std::ostream& os, const Quaternion& q);

}  // namespace engine
