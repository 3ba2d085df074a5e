#pragma once
// The running engine's navigation meshes, in adding order: the service behind
// the NavMesh calls. Main thread only.

#include <memory>
#include <utility>
#include <vector>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshDataInstance.h"

namespace engine {

class Engine;

class NavigationSystem {
public:
    explicit NavigationSystem(Engine&) {}

    /// The running engine's system, made on first use; null without an engine.
    static NavigationSystem* Current();
    /// The running engine's system if it was made, else null.
    static NavigationSystem* Find();

    NavMeshDataInstance Add(std::shared_ptr<NavMeshData> data);
    void Remove(NavMeshDataInstance instance);
    void RemoveAll() { meshes_.clear(); }
    const std::vector<std::pair<int, std::shared_ptr<NavMeshData>>>& meshes() const {
        return meshes_;
    }

private:
    std::vector<std::pair<int, std::shared_ptr<NavMeshData>>> meshes_;
    int lastId_ = 0;
};

}  // namespace engine
