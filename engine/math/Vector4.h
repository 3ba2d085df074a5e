/*
 * Provides float arithmetic on four components, mostly constexpr, with conversions to and from glm
 * and the smaller vectors. Lengths, distances and normalising all rest on sqrMagnitude(), and Lerp
 * is LerpUnclamped with t limited first. Two different tolerances are in play: kEpsilon bounds a
 * length in normalized(), while operator== bounds a squared distance. The header also completes
 * the Vector2 and Vector3 constructors that take a Vector4.
 */
#pragma once
// 4D vector value type: matrix columns and rows, homogeneous points, packed
// shader parameters. Equality is approximate (squared distance below ~1e-10).

#include <cmath>
#include <iosfwd>
#include <string>

#include <glm/vec4.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/detail/MathErrors.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    /// Shorter vectors normalise to zero.
    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // Components not passed keep their member default of 0, so a homogeneous point needs the
    // four-float form with w = 1.
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector4(float x, float y) : x(x), y(y) {}
    // Being explicit, the conversion must be written out at the call, where the w of 0 can be
    // noticed or replaced.
    explicit constexpr Vector4(const Vector3& v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}
    explicit constexpr Vector4(Vector2 v, float z = 0.0f, float w = 0.0f)
        : x(v.x), y(v.y), z(z), w(w) {}
    explicit constexpr Vector4(const glm::vec4& v) : x(v.x), y(v.y), z(v.z), w(v.w) {}

    glm::vec4 ToGlm() const { return {x, y, z, w}; }
    static constexpr Vector4 FromGlm(const glm::vec4& v) { return Vector4(v); }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector4 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                Mathf::NegativeInfinity};
    }

    constexpr float operator[](int i) const {
        if (i == 1) return y;
        if (i == 2) return z;
        if (i == 3) return w;
        // Index 0 and a bad index both end at x; the bad one is logged first.
        if (i != 0) detail::ReportBadIndex("Vector4");
        return x;
    }
    constexpr float& operator[](int i) {
        if (i == 1) return y;
        if (i == 2) return z;
        if (i == 3) return w;
        // A write through a bad index lands in x after the report.
        if (i != 0) detail::ReportBadIndex("Vector4");
        return x;
    }

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    // Squares can leave the float range well before the components do: 1e20 squared is 1e40,
    // beyond about 3.4e38, and the result is infinity.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector, or zero when the length is at most kEpsilon.
    Vector4 normalized() const {
        const float mag = magnitude();
        // (0, 3, 0, 4) has length 5 and gives (0, 0.6, 0, 0.8). A NaN length fails the comparison
        // and so also gives zero.
        return mag > kEpsilon ? Vector4(x / mag, y / mag, z / mag, w / mag) : zero();
    }
    void Normalize() { *this = normalized(); }

    /// "(x.xx, y.yy, z.zz, w.ww)", two decimals.
    std::string ToString() const;

    // ---- operators -----------------------------------------------------------
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(const Vector4& b) {
        x += b.x;
        y += b.y;
        z += b.z;
        w += b.w;
        return *this;
    }
    constexpr Vector4& operator-=(const Vector4& b) {
        x -= b.x;
        y -= b.y;
        z -= b.z;
        w -= b.w;
        return *this;
    }
    constexpr Vector4& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        w *= d;
        return *this;
    }
    // There is no check on d: dividing by 0 follows float rules and leaves infinities, or NaN
    // where the component was 0.
    constexpr Vector4& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        w /= d;
        return *this;
    }
    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator*(const Vector4& a, float d) {
        return {a.x * d, a.y * d, a.z * d, a.w * d};
    }
    friend constexpr Vector4 operator*(float d, const Vector4& a) {
        return {a.x * d, a.y * d, a.z * d, a.w * d};
    }
    friend constexpr Vector4 operator/(const Vector4& a, float d) {
        return {a.x / d, a.y / d, a.z / d, a.w / d};
    }
    /// Approximate: the squared distance is below 9.9999994e-11.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        // A gap of 0.000009 on one axis squares to 8.1e-11 and counts as equal; 0.00002 squares to
        // 4e-10 and does not. The relation is not transitive, since small gaps add up, so it does
        // not suit hashing or sorted keys. A NaN difference, such as infinity minus infinity,
        // makes the result false.
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z, dw = a.w - b.w;
        return dx * dx + dy * dy + dz * dz + dw * dw < 9.99999944e-11f;
    }

    // ---- statics -------------------------------------------------------------
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    static constexpr float SqrMagnitude(const Vector4& v) { return v.sqrMagnitude(); }
    /// t is clamped to [0, 1].
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        // From 2 to 10, t = 0.25 gives 4 and t = 1.5 gives 14, past the end, because t is used as
        // it comes.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target,
                               float maxDistanceDelta);
    /// Projection onto the line along b; zero when b is zero.
    static Vector4 Project(const Vector4& a, const Vector4& b);
    // The component-wise product has just this named form; operator* takes a float on one side.
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
                Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
                Mathf::Max(a.w, b.w)};
    }

    // Hands the visitor each name with a mutable reference, so one function serves both reading
    // and writing.
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
        v("w", w);
    }
};

// These bodies read Vector4's members, so they must follow the complete struct, and code that
// calls them must include this header. The extra components are dropped with no division by w.
constexpr Vector2::Vector2(const Vector4& v) : x(v.x), y(v.y) {}
constexpr Vector3::Vector3(const Vector4& v) : x(v.x), y(v.y), z(v.z) {}

std::ostream& operator<<(std::ostream& os, const Vector4& v);

}  // namespace engine
