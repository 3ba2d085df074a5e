/*
 * Integer counterpart of Vector2 whose arithmetic stays in int and leaves it only for lengths and
 * the implicit conversion to Vector2. There is no implicit way back: a caller picks FloorToInt,
 * CeilToInt or RoundToInt and so states how fractions are dropped. The compound assignments reuse
 * the binary operators, so a change to one of those reaches both forms.
 */
#pragma once
// 2D vector with int components: grid cells, integer ranges in settings
// (a (min, max) pair for a random roll). Equality is exact.

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/detail/MathErrors.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    /// Widening is lossless for game-sized values, so it is implicit.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // An index other than 0 or 1 is reported, then reads x if the report returns.
    constexpr int operator[](int i) const {
        if (i == 1) return y;
        if (i != 0) detail::ReportBadIndex("Vector2Int");
        return x;
    }
    constexpr int& operator[](int i) {
        if (i == 1) return y;
        if (i != 0) detail::ReportBadIndex("Vector2Int");
        return x;
    }

    // Computed in int, so with 32-bit ints a component beyond 46340 in size overflows, which is
    // undefined behaviour; magnitude depends on this too.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    /// Clamps each component into [min, max] of the same component.
    constexpr void Clamp(Vector2Int min, Vector2Int max) {
        // Changes this object: (7, -2) clamped between (0, 0) and (5, 5) becomes (5, 0).
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }

    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int& operator+=(Vector2Int b) { return *this = *this + b; }
    constexpr Vector2Int& operator-=(Vector2Int b) { return *this = *this - b; }
    constexpr Vector2Int& operator*=(int d) { return *this = *this * d; }
    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) {
        return {a.x * b.x, a.y * b.y};
    }
    // The factor is an int, so a fractional scale needs a conversion to Vector2 first.
    friend constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
    /// Integer division, truncating towards zero.
    friend constexpr Vector2Int operator/(Vector2Int a, int d) { return {a.x / d, a.y / d}; }
    // Comparing with a Vector2 instead converts this side and uses that type's approximate
    // equality.
    friend constexpr bool operator==(Vector2Int, Vector2Int) = default;

    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return a * b; }
    // Floor keeps grid cells even across zero: -1.5 goes to -2, whereas the integer division above
    // turns -3 / 2 into -1.
    static Vector2Int FloorToInt(Vector2 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
    }
    static Vector2Int CeilToInt(Vector2 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
    }
    static Vector2Int RoundToInt(Vector2 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
    }

    // Passes modifiable references, so a visitor can fill the components as well as read them.
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
};

}  // namespace engine
