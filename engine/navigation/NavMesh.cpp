/*
 * Forwards the static calls to the NavigationSystem and its list of meshes. Position queries go
 * through all meshes and keep the nearest hit, while path queries stop at the first mesh that
 * succeeds. Queries and removals quietly do nothing when Find() gives null; adding goes through
 * Current() and logs an error instead.
 */
#include "engine/navigation/NavMesh.h"

#include <limits>

#include "engine/log/Debug.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    // Reset before any early return, so a failed query leaves the source position, an infinite
    // distance and hit false.
    hit = NavMeshHit{sourcePosition, std::numeric_limits<float>::infinity(), 0, false};
    NavigationSystem* system = NavigationSystem::Find();
    if (!system) return false;
    for (const auto& [id, data] : system->meshes()) {
        NavMeshHit candidate;
        // Each later mesh only needs to beat the best distance so far.
        const float reach = hit.hit ? hit.distance : maxDistance;
        // With a limit of 10 and hits at 3 and then 2, the second mesh is searched to 3 and wins.
        // On a tie the strict comparison keeps the earlier mesh.
        if (data->SamplePosition(sourcePosition, candidate, reach, areaMask) &&
            (!hit.hit || candidate.distance < hit.distance))
            hit = candidate;
    }
    return hit.hit;
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                            int areaMask, NavMeshPath& path) {
    // Cleared first so that no corners of an earlier path survive a failure.
    path.ClearCorners();
    NavigationSystem* system = NavigationSystem::Find();
    if (!system) return false;
    for (const auto& [id, data] : system->meshes())
        if (data->CalculatePath(sourcePosition, targetPosition, areaMask, path)) return true;
    return false;
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                            const NavMeshQueryFilter& filter, NavMeshPath& path) {
    // The filter's areaMask is the one part of it used here.
    return CalculatePath(sourcePosition, targetPosition, filter.areaMask, path);
}

NavMeshDataInstance NavMesh::AddNavMeshData(std::shared_ptr<NavMeshData> data) {
    if (!data) {
        Debug::LogError("NavMesh.AddNavMeshData needs navigation mesh data");
        return {};
    }
    NavigationSystem* system = NavigationSystem::Current();
    if (!system) {
        Debug::LogError("NavMesh.AddNavMeshData: no running engine");
        return {};
    }
    return system->Add(std::move(data));
}

void NavMesh::RemoveNavMeshData(NavMeshDataInstance instance) {
    if (NavigationSystem* system = NavigationSystem::Find()) system->Remove(instance);
}

void NavMesh::RemoveAllNavMeshData() {
    if (NavigationSystem* system = NavigationSystem::Find()) system->RemoveAll();
}

}  // namespace engine
