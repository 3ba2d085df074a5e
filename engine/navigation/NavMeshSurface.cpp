/*
 * Ties a navigation mesh to the enabled state of its surface: enabling loads or bakes the mesh and
 * adds it to the NavMesh queries, disabling or destroying withdraws it. data_ survives a disable,
 * so enabling again publishes the same mesh without loading. instance_ is valid only while the
 * mesh is published, which makes repeated Publish and Withdraw calls harmless.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <filesystem>

#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Debug.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"

namespace engine {

NavMeshSurface::~NavMeshSurface() {
    Withdraw();
}

std::string NavMeshSurface::navMeshDataFile() const {
    if (!navMeshData_.empty()) return navMeshData_;
    const GameObject* go = gameObject();
    if (!go) return {};
    const std::string& scenePath = go->scene().path();
    if (scenePath.empty()) return {};
    return std::filesystem::path(scenePath).replace_extension(".navmesh").generic_string();
}

std::vector<NavMeshBuildSource> NavMeshSurface::CollectSources() const {
    const GameObject* go = gameObject();
    if (!go) return {};
    if (collectObjects_ == CollectObjects::Children)
        return NavMeshBuilder::CollectSources(*go, layerMask_);
    return NavMeshBuilder::CollectSources(go->scene(), layerMask_);
}

// The old mesh stays published until the bake has succeeded. Withdraw must come before Publish,
// which does nothing while instance_ is valid and would leave the old mesh in the queries.
bool NavMeshSurface::BuildNavMesh() {
    auto baked = NavMeshBuilder::BuildNavMeshData(buildSettings_, CollectSources(), Describe());
    if (!baked) return false;
    data_ = std::move(baked);
    Withdraw();
    if (isActiveAndEnabled()) Publish();
    return true;
}

bool NavMeshSurface::SaveNavMeshData() const {
    if (!data_) {
        Debug::LogError(Describe() + ": there is no navigation mesh to save");
        return false;
    }
    const std::string file = navMeshDataFile();
    std::filesystem::path path;
    if (file.empty()) {
        Debug::LogError(Describe() + ": no file to save the navigation mesh to");
        return false;
    }
    if (!DataPath::Resolve(file, path, "Navigation mesh")) return false;
    return data_->Save(path);
}

void NavMeshSurface::OnComponentEnable() {
    // data_ can still be null afterwards, when there is no file name or the bake fails; Publish
    // then adds nothing.
    if (!data_) LoadOrBake();
    Publish();
}

void NavMeshSurface::OnComponentDisable() {
    Withdraw();
}

std::string NavMeshSurface::Describe() const {
    const GameObject* go = gameObject();
    return "NavMeshSurface on \"" + (go ? go->name() : std::string()) + "\"";
}

void NavMeshSurface::LoadOrBake() {
    const std::string file = navMeshDataFile();
    if (file.empty()) return;
    // Collected once, for both the hash comparison and the fallback bake, so both see the same
    // geometry.
    const std::vector<NavMeshBuildSource> sources = CollectSources();
    std::filesystem::path path;
    if (!DataPath::Resolve(file, path, "Navigation mesh")) return;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Debug::LogWarning(Describe() + ": no baked navigation mesh " + file +
                          "; baking it at start-up");
    } else if (auto loaded = NavMeshData::Load(path)) {
        // The hash uses the surface's present settings, so a changed setting makes the file stale
        // just as moved geometry does.
        if (loaded->sourceHash() == NavMeshBuilder::SourceHash(buildSettings_, sources)) {
            data_ = std::move(loaded);
            return;
        }
        Debug::LogWarning(Describe() + ": " + file +
                          " was baked from other geometry or settings; baking it at start-up");
    }
    // Reached when the file is missing, unreadable or stale. The result stays in memory; writing
    // it takes a call to SaveNavMeshData.
    data_ = NavMeshBuilder::BuildNavMeshData(buildSettings_, sources, Describe());
}

void NavMeshSurface::Publish() {
    if (data_ && !instance_.valid()) instance_ = NavMesh::AddNavMeshData(data_);
}

void NavMeshSurface::Withdraw() {
    if (!instance_.valid()) return;
    NavMesh::RemoveNavMeshData(instance_);
    instance_ = {};
}

}  // namespace engine
