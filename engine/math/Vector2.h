/*
 * Holds two floats and the arithmetic on them, mostly inline and constexpr so that it also works
 * in constant expressions. The binary operators and most statics take vectors by value and return
 * a new one, while Set, Normalize, the compound assignments and the non-const index change the
 * object in place. Length, distance and normalising all build on sqrMagnitude; code that only
 * compares lengths can stop there and save the root.
 */
#pragma once
// 2D vector value type: screen positions, stick input, the ground plane in
// AI code. Equality is approximate (squared distance below ~1e-10).

#include <cmath>
#include <iosfwd>
#include <string>

#include <glm/vec2.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/detail/MathErrors.h"

namespace engine {

struct Vector3;
struct Vector4;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    /// Shorter vectors normalise to zero.
    static constexpr float kEpsilon = 0.00001f;
    /// Below this product of lengths Angle reports 0.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    /// Drops z (and w); defined in Vector3.h / Vector4.h.
    explicit constexpr Vector2(const Vector3& v);
    explicit constexpr Vector2(const Vector4& v);
    explicit constexpr Vector2(const glm::vec2& v) : x(v.x), y(v.y) {}

    glm::vec2 ToGlm() const { return {x, y}; }
    static constexpr Vector2 FromGlm(const glm::vec2& v) { return Vector2(v); }

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Index 0 is x and 1 is y. Any other index goes to ReportBadIndex, and x is the result if that
    // call returns.
    constexpr float operator[](int i) const {
        if (i == 1) return y;
        if (i != 0) detail::ReportBadIndex("Vector2");
        return x;
    }
    // Returns a reference, so v[1] = 3 writes y; a bad index that gets past the report would write
    // x.
    constexpr float& operator[](int i) {
        if (i == 1) return y;
        if (i != 0) detail::ReportBadIndex("Vector2");
        return x;
    }

    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    // Squares can leave the float range before the length does: a component of 2e19 squares to
    // about 4e38 and gives infinity.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector, or zero when the length is at most kEpsilon.
    Vector2 normalized() const {
        // (3, 4) has length 5 and becomes (0.6, 0.8). A NaN length fails the comparison too and so
        // gives zero.
        const float mag = magnitude();
        return mag > kEpsilon ? Vector2(x / mag, y / mag) : zero();
    }
    void Normalize() { *this = normalized(); }

    /// "(x.xx, y.yy)", two decimals.
    std::string ToString() const;

    // ---- operators -----------------------------------------------------------
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 b) {
        x += b.x;
        y += b.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 b) {
        x -= b.x;
        y -= b.y;
        return *this;
    }
    constexpr Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    // The divisor is not checked; with IEEE floats, dividing by zero gives infinities or NaN.
    constexpr Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    /// Component-wise, as the 2D vector allows (3D vectors use Scale).
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    /// Approximate: the squared distance is below 9.9999994e-11.
    friend constexpr bool operator==(Vector2 a, Vector2 b) {
        // The tolerance is a distance of about 1e-5, so equality is not transitive: x values 0,
        // 6e-6 and 1.2e-5 match their neighbours, but the first and last differ. This rules the
        // type out as a plain hash key. NaN never compares equal.
        const float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy < 9.99999944e-11f;
    }

    // ---- statics -------------------------------------------------------------
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr float SqrMagnitude(Vector2 v) { return v.sqrMagnitude(); }
    /// t is clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t outside [0, 1] extrapolates: from 0 to 10, t = 1.5 gives 15. At t = 1 rounding may leave
    // the result slightly off b.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
        // Expects a unit normal, since the factor is not divided by its squared length. (1, -1)
        // off (0, 1): the dot is -1, the factor 2, the result (1, 1).
        const float factor = -2.0f * Dot(inNormal, inDirection);
        return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
    }
    /// Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    /// Unsigned angle in degrees, in [0, 180]; 0 when either vector is (near) zero.
    static float Angle(Vector2 from, Vector2 to);
    /// Angle with the sign of the turn: positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
    /// Critically damped spring; see Mathf::SmoothDamp.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);

    // The visitor gets each component as a name and a modifiable reference, x first, so it can
    // read or write them.
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
};

std::ostream& operator<<(std::ostream& os, const Vector2& v);

}  // namespace engine
