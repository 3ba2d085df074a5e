#pragma once
// One piece of geometry a navigation mesh is baked from, in world space:
// a shape placed by `transform` (position and rotation, no scale) with its
// scaled dimensions in `size`. NavMeshBuilder::CollectSources makes them from
// colliders; code may add its own.

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

enum class NavMeshBuildSourceShape : int { Mesh = 0, Box = 1, Sphere = 2, Capsule = 3 };

struct NavMeshBuildSource {
    NavMeshBuildSourceShape shape = NavMeshBuildSourceShape::Box;
    /// The shape's centre and orientation in the world (a capsule runs along
    /// its local y).
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    /// Box: full edge lengths. Sphere: the diameter in x. Capsule: the
    /// diameter in x and the whole length, caps included, in y.
    Vector3 size = Vector3::one();
    /// Mesh: points in the shape's frame (scaled), and index triples. Without
    /// triangles the points' convex hull is used.
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

}  // namespace engine
