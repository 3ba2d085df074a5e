#pragma once
// NavMeshSurface: an arena's navigation mesh. While enabled, its mesh takes
// part in the NavMesh queries.
//
// When it is enabled without a mesh it loads its baked file, `navMeshData`
// (data-relative; empty: the scene file's name with ".navmesh", e.g.
// "scenes/Arena.navmesh"). A missing file, or one baked from other geometry
// or settings, is reported with a warning and the mesh is baked there and
// then, so the arena still works; `brawler --bake-navmesh <Scene>` writes the
// file. A surface on an object made in code has no file: call BuildNavMesh().
//
// Sources: the static colliders (see NavMeshBuilder) of the whole scene, or of
// this object and its children, on the layers of `layerMask`.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshDataInstance.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

enum class CollectObjects : int { All = 0, Children = 1 };

class NavMeshSurface final : public Behaviour {
public:
    ~NavMeshSurface() override;

    const NavMeshBuildSettings& buildSettings() const { return buildSettings_; }
    void SetBuildSettings(const NavMeshBuildSettings& settings) { buildSettings_ = settings; }
    CollectObjects collectObjects() const { return collectObjects_; }
    void SetCollectObjects(CollectObjects value) { collectObjects_ = value; }
    LayerMask layerMask() const { return layerMask_; }
    void SetLayerMask(LayerMask mask) { layerMask_ = mask; }
    /// The baked file, data-relative; empty when the surface has none.
    std::string navMeshDataFile() const;
    void SetNavMeshDataFile(std::string file) { navMeshData_ = std::move(file); }

    /// The mesh in use (loaded or baked); null before.
    const std::shared_ptr<NavMeshData>& navMeshData() const { return data_; }

    std::vector<NavMeshBuildSource> CollectSources() const;
    /// Bakes from the sources now and uses the result (in the queries at once
    /// while enabled). False, keeping the previous mesh, when the bake fails.
    bool BuildNavMesh();
    /// Writes the mesh in use to navMeshDataFile() under the data folder.
    bool SaveNavMeshData() const;

    template <class V>
    void Fields(V& v) {
        Behaviour::Fields(v);
        v("buildSettings", buildSettings_);
        v("collectObjects", collectObjects_);
        v("layerMask", layerMask_);
        v("navMeshData", navMeshData_);
    }

private:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    std::string Describe() const;
    void LoadOrBake();
    void Publish();
    void Withdraw();

    NavMeshBuildSettings buildSettings_;
    CollectObjects collectObjects_ = CollectObjects::All;
    LayerMask layerMask_{~0};
    std::string navMeshData_;

    std::shared_ptr<NavMeshData> data_;
    NavMeshDataInstance instance_;
};

}  // namespace engine
