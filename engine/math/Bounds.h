#pragma once
// Axis-aligned box as centre and half-size: collider and renderer bounds,
// camera framing, spawn areas.

#include <iosfwd>
#include <string>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    /// Half the size; never negative for a box made by SetMinMax or Encapsulate.
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size)
        : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void SetSize(const Vector3& size) { extents = size * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr void SetMin(const Vector3& min) { SetMinMax(min, max()); }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMax(const Vector3& max) { SetMinMax(min(), max); }
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    /// Inclusive of the faces.
    constexpr bool Contains(const Vector3& point) const {
        const Vector3 lo = min(), hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
               point.z >= lo.z && point.z <= hi.z;
    }
    /// Touching boxes intersect.
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
               hi.z >= olo.z;
    }
    /// Grows to include the point.
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    /// Grows to include the other box.
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    /// Grows the size by amount on every axis.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }
    /// The point of the box nearest to `point` (the point itself when inside).
    constexpr Vector3 ClosestPoint(const Vector3& point) const {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }
    constexpr float SqrDistance(const Vector3& point) const {
        return (ClosestPoint(point) - point).sqrMagnitude();
    }
    /// Whether the ray meets the box; `distance` is how far along the ray it
    /// enters, 0 when the origin is inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const {
        float distance;
        return IntersectRay(ray, distance);
    }

    /// Approximate, as Vector3 equality.
    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }

    /// "Center: (x, y, z), Extents: (x, y, z)".
    std::string ToString() const;

    template <class V>
    void Fields(V& v) {
        v("center", center);
        v("extents", extents);
    }
};

std::ostream& operator<<(std::ostream& os, const Bounds& b);

}  // namespace engine
