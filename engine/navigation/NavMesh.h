#pragma once
// NavMesh: the navigation queries of game code, over every navigation mesh
// added to the running engine (an arena's NavMeshSurface adds its own while
// enabled).
//
//   NavMeshHit hit;
//   if (NavMesh::SamplePosition(target, hit, 10.0f, NavMesh::AllAreas)) target = hit.position;
//   NavMesh::CalculatePath(from, target, NavMesh::AllAreas, path);  // path.corners()
//
// Main thread: the list of meshes belongs to it. A worker that needs queries
// keeps the NavMeshData itself, whose queries are thread-safe. Without a
// running engine or a mesh the queries find nothing.

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshDataInstance.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshQueryFilter.h"

namespace engine {

class NavMesh {
public:
    static constexpr int AllAreas = -1;

    /// The nearest point on any mesh within `maxDistance` (m) on the areas of
    /// `areaMask`; false, with hit.hit false, when there is none.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);
    /// A path on the first mesh (in adding order) that both ends are near;
    /// see NavMeshData::CalculatePath. Returns whether the path has corners;
    /// `path` is cleared (PathInvalid) when there is no path.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                              int areaMask, NavMeshPath& path);
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                              const NavMeshQueryFilter& filter, NavMeshPath& path);

    /// Adds a mesh to the queries; an invalid instance (with an error) for
    /// null data or without a running engine.
    static NavMeshDataInstance AddNavMeshData(std::shared_ptr<NavMeshData> data);
    /// Unknown or removed instances are ignored.
    static void RemoveNavMeshData(NavMeshDataInstance instance);
    static void RemoveAllNavMeshData();
};

}  // namespace engine
