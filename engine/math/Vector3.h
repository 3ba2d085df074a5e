#pragma once
// 3D vector value type for positions, directions and scales. Left-handed
// axes: y up, z forward, x right. Equality is approximate (squared distance
// below ~1e-10); normalising a vector shorter than 1e-5 gives zero.

#include <cmath>
#include <iosfwd>
#include <string>

#include <glm/vec3.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/detail/MathErrors.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    /// Shorter vectors normalise to zero.
    static constexpr float kEpsilon = 0.00001f;
    /// Below this product of lengths Angle reports 0.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y) {}
    explicit constexpr Vector3(Vector2 v, float z = 0.0f) : x(v.x), y(v.y), z(z) {}
    /// Drops w; defined in Vector4.h.
    explicit constexpr Vector3(const Vector4& v);
    explicit constexpr Vector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}

    glm::vec3 ToGlm() const { return {x, y, z}; }
    static constexpr Vector3 FromGlm(const glm::vec3& v) { return Vector3(v); }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    constexpr float operator[](int i) const {
        if (i == 1) return y;
        if (i == 2) return z;
        if (i != 0) detail::ReportBadIndex("Vector3");
        return x;
    }
    constexpr float& operator[](int i) {
        if (i == 1) return y;
        if (i == 2) return z;
        if (i != 0) detail::ReportBadIndex("Vector3");
        return x;
    }

    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector, or zero when the length is at most kEpsilon.
    Vector3 normalized() const {
        const float mag = magnitude();
        return mag > kEpsilon ? Vector3(x / mag, y / mag, z / mag) : zero();
    }
    void Normalize() { *this = normalized(); }

    /// "(x.xx, y.yy, z.zz)", two decimals.
    std::string ToString() const;

    // ---- operators -----------------------------------------------------------
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(const Vector3& b) {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& b) {
        x -= b.x;
        y -= b.y;
        z -= b.z;
        return *this;
    }
    constexpr Vector3& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }
    constexpr Vector3& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        return *this;
    }
    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator*(const Vector3& a, float d) {
        return {a.x * d, a.y * d, a.z * d};
    }
    friend constexpr Vector3 operator*(float d, const Vector3& a) {
        return {a.x * d, a.y * d, a.z * d};
    }
    friend constexpr Vector3 operator/(const Vector3& a, float d) {
        return {a.x / d, a.y / d, a.z / d};
    }
    /// Approximate: the squared distance is below 9.9999994e-11.
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < 9.99999944e-11f;
    }

    // ---- statics -------------------------------------------------------------
    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    /// t is clamped to [0, 1].
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Steps at most maxDistanceDelta towards target without passing it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                               float maxDistanceDelta);
    /// Rotates current towards target by at most maxRadiansDelta and changes its
    /// length by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target,
                                 float maxRadiansDelta, float maxMagnitudeDelta);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    /// Projection onto the line along onNormal; zero when onNormal is zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    /// Projection onto the plane through the origin with that normal; v itself
    /// when the normal is zero.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) {
        return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    /// Unsigned angle in degrees, in [0, 180]; 0 when either vector is (near) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    /// Angle with the sign of the turn about axis: forward to right about up is
    /// +90 (left-handed). A turn with no component along axis counts as positive.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    /// Critically damped spring; see Mathf::SmoothDamp.
    static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

std::ostream& operator<<(std::ostream& os, const Vector3& v);

}  // namespace engine
