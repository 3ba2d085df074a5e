/*
 * Copies the shared mesh on the first mesh() call and returns that same copy until another mesh is
 * set.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (mesh_ && !ownsCopy_) {
        auto copy = std::make_shared<Mesh>(*mesh_);
        copy->name = mesh_->name + " Instance";
        mesh_ = std::move(copy);
        ownsCopy_ = true;
    }
    return mesh_;
}

}  // namespace engine
