#pragma once
// 2D rectangle as position (x, y) and size: UI layout, screen-space hit tests,
// viewport rectangles. y grows upwards unless the caller says otherwise.

#include <iosfwd>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    /// Moving a min edge keeps the max edge in place, and the other way round.
    constexpr void SetXMin(float v) {
        const float oldMax = xMax();
        x = v;
        width = oldMax - x;
    }
    constexpr void SetYMin(float v) {
        const float oldMax = yMax();
        y = v;
        height = oldMax - y;
    }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr void SetPosition(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr void SetSize(Vector2 s) {
        width = s.x;
        height = s.y;
    }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    /// Moves the rectangle, keeping its size.
    constexpr void SetCenter(Vector2 c) {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    /// Half-open: the min edges are inside, the max edges are not. With
    /// allowInverse a negative width or height counts as its mirror.
    constexpr bool Contains(Vector2 p, bool allowInverse = false) const {
        if (!allowInverse) return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
        const bool xIn =
            width < 0.0f ? (p.x <= xMin() && p.x > xMax()) : (p.x >= xMin() && p.x < xMax());
        const bool yIn =
            height < 0.0f ? (p.y <= yMin() && p.y > yMax()) : (p.y >= yMin() && p.y < yMax());
        return xIn && yIn;
    }
    /// Ignores z.
    constexpr bool Contains(const Vector3& p, bool allowInverse = false) const {
        return Contains(Vector2(p.x, p.y), allowInverse);
    }
    /// Open overlap: rectangles that only share an edge do not overlap.
    constexpr bool Overlaps(const Rect& other, bool allowInverse = false) const {
        const Rect a = allowInverse ? Ordered(*this) : *this;
        const Rect b = allowInverse ? Ordered(other) : other;
        return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() &&
               b.yMin() < a.yMax();
    }

    /// Exact.
    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    /// "(x:0.00, y:0.00, width:0.00, height:0.00)".
    std::string ToString() const;

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("width", width);
        v("height", height);
    }

private:
    static constexpr Rect Ordered(Rect r) {
        if (r.width < 0.0f) {
            r.x += r.width;
            r.width = -r.width;
        }
        if (r.height < 0.0f) {
            r.y += r.height;
            r.height = -r.height;
        }
        return r;
    }
};

std::ostream& operator<<(std::ostream& os, const Rect& r);

}  // namespace engine
