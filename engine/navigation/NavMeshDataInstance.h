#pragma once
// A navigation mesh added to the running engine's queries
// (NavMesh::AddNavMeshData); remove it with NavMesh::RemoveNavMeshData.

namespace engine {

struct NavMeshDataInstance {
    int id = 0;
    bool valid() const { return id != 0; }
};

}  // namespace engine
