/*
 * Holds the box's ray test, which narrows one parameter range axis by axis, and its text form.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <ostream>
#include <utility>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: intersect the ray's parameter range with each axis' slab.
    const Vector3 lo = min(), hi = max();
    const Vector3& o = ray.origin();
    const Vector3& d = ray.direction();
    float tNear = -Mathf::Infinity;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to the slab cannot enter it, so the origin must already lie between the
        // planes; skipping the axis also avoids dividing by almost zero.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        // With a slab from -1 to 1, origin -3 and direction 1 give 2 and 4.
        float t1 = (lo[axis] - o[axis]) / d[axis];
        float t2 = (hi[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        tNear = Mathf::Max(tNear, t1);
        tFar = Mathf::Min(tFar, t2);
        if (tNear > tFar) {
            distance = 0.0f;
            return false;
        }
    }
    // The whole overlap lies behind the origin.
    if (tFar < 0.0f) {
        distance = 0.0f;
        return false;
    }
    distance = Mathf::Max(tNear, 0.0f);
    return true;
}

std::string Bounds::ToString() const {
    return "Center: " + center.ToString() + ", Extents: " + extents.ToString();
}

std::ostream& operator<<(std::ostream& os, const Bounds& b) {
    return os << b.ToString();
}

}  // namespace engine
