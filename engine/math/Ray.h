#pragma once
// A half-line from an origin along a unit direction; physics ray casts and
// camera screen-point rays take and return it.

#include <iosfwd>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

class Ray {
public:
    /// From the origin along forward().
    constexpr Ray() = default;
    /// The direction is normalised (a zero direction stays zero).
    Ray(const Vector3& origin, const Vector3& direction)
        : origin_(origin), direction_(direction.normalized()) {}

    constexpr const Vector3& origin() const { return origin_; }
    constexpr void SetOrigin(const Vector3& origin) { origin_ = origin; }
    constexpr const Vector3& direction() const { return direction_; }
    void SetDirection(const Vector3& direction) { direction_ = direction.normalized(); }

    /// The point `distance` units along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

    /// "Origin: (x, y, z), Dir: (x, y, z)".
    std::string ToString() const;

private:
    Vector3 origin_;
    Vector3 direction_ = Vector3::forward();
};

std::ostream& operator<<(std::ostream& os, const Ray& ray);

}  // namespace engine
