#pragma once
// The result of NavMesh::SamplePosition: the nearest point on the mesh.

#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
    /// The point on the mesh; the query position when nothing was found.
    Vector3 position;
    /// From the query position to `position` (m); infinity when nothing was found.
    float distance = 0.0f;
    /// The area mask of the polygon hit (bit i for area i); 0 when nothing was found.
    int mask = 0;
    bool hit = false;
};

}  // namespace engine
