#pragma once
// Infinite plane: the points p with Dot(normal, p) + distance == 0. Camera
// ground picking and physics helpers use it.

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    /// Unit normal when made by a constructor.
    Vector3 normal;
    /// Distance from the origin to the plane, along -normal.
    float distance = 0.0f;

    constexpr Plane() = default;
    /// Through inPoint; the normal is normalised.
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    /// Through three points; the normal follows the winding a -> b -> c.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c)
        : Plane(Vector3::Cross(b - a, c - a), a) {}

    constexpr Plane flipped() const { return Plane(-normal, -distance, 0); }
    constexpr void Flip() { *this = flipped(); }

    /// Signed: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(const Vector3& point) const {
        return Vector3::Dot(normal, point) + distance;
    }
    constexpr bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    constexpr bool SameSide(const Vector3& a, const Vector3& b) const {
        const float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    constexpr Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - normal * GetDistanceToPoint(point);
    }
    /// Distance along the ray to the plane in `enter`. False when the ray is
    /// parallel (enter = 0) or the plane is behind (enter <= 0, the negative
    /// distance backwards).
    bool Raycast(const Ray& ray, float& enter) const {
        const float vdot = Vector3::Dot(ray.direction(), normal);
        const float ndot = -Vector3::Dot(ray.origin(), normal) - distance;
        if (Mathf::Approximately(vdot, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = ndot / vdot;
        return enter > 0.0f;
    }

private:
    // Raw members, no normalisation (for flipped()).
    constexpr Plane(const Vector3& n, float d, int) : normal(n), distance(d) {}
};

}  // namespace engine
