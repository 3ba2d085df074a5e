/*
 * Does integer arithmetic component by component, nearly all of it usable in constant expressions,
 * and turns to float just for lengths. The compound operators and Scale forward to the binary
 * operators, so a change there reaches them as well. Float vectors come in through the three
 * ...ToInt conversions and go back out through the implicit conversion to Vector3.
 */
#pragma once
// 3D vector with int components: grid cells and integer settings triples.
// Equality is exact.

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/math/detail/MathErrors.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // With z left out, two ints give a cell in the z = 0 plane.
    constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}

    /// Widening is lossless for game-sized values, so it is implicit.
    constexpr operator Vector3() const {
        // A float holds every int exactly up to 16777216 in magnitude; 16777217 already comes out
        // as 16777216.
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    constexpr int operator[](int i) const {
        if (i == 1) return y;
        if (i == 2) return z;
        // Index 0 and a bad index share the return below: v[3] logs and then reads x. In a
        // constant expression a bad index does not compile, because the report is not constexpr.
        if (i != 0) detail::ReportBadIndex("Vector3Int");
        return x;
    }
    constexpr int& operator[](int i) {
        if (i == 1) return y;
        if (i == 2) return z;
        // The fallback is a live reference, so v[3] = 7 logs and then overwrites x.
        if (i != 0) detail::ReportBadIndex("Vector3Int");
        return x;
    }

    // Summed in int, so the total must fit one: with all three components at 26754 it is
    // 2147329548, just under the limit of 2147483647. magnitude() and Distance() depend on the
    // same range.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    /// Clamps each component into [min, max] of the same component.
    constexpr void Clamp(const Vector3Int& min, const Vector3Int& max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
        z = Mathf::Clamp(z, min.z, max.z);
    }

    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    // The sum is complete before it is assigned, so v += v reads unchanged operands.
    constexpr Vector3Int& operator+=(const Vector3Int& b) { return *this = *this + b; }
    constexpr Vector3Int& operator-=(const Vector3Int& b) { return *this = *this - b; }
    constexpr Vector3Int& operator*=(int d) { return *this = *this * d; }
    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    // Neither a dot nor a cross product: (1, 2, 3) * (4, 5, 6) gives (4, 10, 18).
    friend constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    friend constexpr Vector3Int operator*(const Vector3Int& a, int d) {
        return {a.x * d, a.y * d, a.z * d};
    }
    friend constexpr Vector3Int operator*(int d, const Vector3Int& a) { return a * d; }
    /// Integer division, truncating towards zero.
    friend constexpr Vector3Int operator/(const Vector3Int& a, int d) {
        // d must not be 0. For (-7, 7, 3) / 2 the result is (-3, 3, 1); -7 goes to -3 and not to
        // -4, so quotients on both sides of zero shrink towards it.
        return {a.x / d, a.y / d, a.z / d};
    }
    friend constexpr bool operator==(const Vector3Int&, const Vector3Int&) = default;

    static float Distance(const Vector3Int& a, const Vector3Int& b) { return (a - b).magnitude(); }
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) { return a * b; }
    static Vector3Int FloorToInt(const Vector3& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(const Vector3& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(const Vector3& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    // The visitor gets each name with a reference to the member, so it can read or write the
    // value. The names and their order are what every visitor sees; renaming one changes that.
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

}  // namespace engine
