#pragma once
// Holds the mesh a MeshRenderer draws. sharedMesh is the asset (or
// primitive) as assigned; mesh() gives this filter its own copy on first
// access, as the common engines do, so editing it changes nothing else.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        ownsCopy_ = false;
    }
    /// This filter's own copy (null without a mesh).
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("mesh", mesh_);
    }

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownsCopy_ = false;
};

}  // namespace engine
