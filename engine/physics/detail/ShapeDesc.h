#pragma once
// A collider's geometry as the world builds it: local and unscaled, as the
// component stores it. Filled by Collider::DescribeShape.

#include <vector>

#include "engine/math/Vector3.h"

namespace engine::detail {

struct ShapeDesc {
    enum class Kind { Box, Sphere, Capsule, ConvexHull };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size = Vector3::one();                   // box: full edge lengths
    float radius = 0.5f;                             // sphere, capsule
    float height = 2.0f;                             // capsule, caps included
    int direction = 1;                               // capsule axis
    const std::vector<Vector3>* vertices = nullptr;  // convex hull
};

}  // namespace engine::detail
