#pragma once
// NavMeshBuilder: bakes navigation meshes. Collects the static colliders of a
// scene or of an object's hierarchy as build sources, and bakes sources into
// a NavMeshData. Baking runs on the calling thread and takes from a few to a
// few hundred milliseconds, so arenas bake ahead of time (the game's
// --bake-navmesh option) and load the file (NavMeshSurface).
//
// Collected: enabled, non-trigger colliders of active objects on the layers
// of `layerMask`, with no Rigidbody on their object or above it (a body,
// even a kinematic one, can move: it is not floor).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshData.h"

namespace engine {

class GameObject;

class NavMeshBuilder {
public:
    /// From every root object of the scene.
    static std::vector<NavMeshBuildSource> CollectSources(const Scene& scene, int layerMask);
    /// From `root` and its descendants.
    static std::vector<NavMeshBuildSource> CollectSources(const GameObject& root, int layerMask);

    /// Bakes the sources; null with an error naming `what` (e.g. the surface)
    /// when the settings are bad or nothing is walkable.
    static std::shared_ptr<NavMeshData> BuildNavMeshData(
        const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources,
        std::string_view what = "NavMeshBuilder");

    /// A hash of the sources and settings (to the millimetre), which a baked
    /// mesh keeps so that a stale file is noticed.
    static uint64_t SourceHash(const NavMeshBuildSettings& settings,
                               const std::vector<NavMeshBuildSource>& sources);
};

}  // namespace engine
