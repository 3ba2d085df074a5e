/*
 * Takes a renderer's local bounds from the MeshFilter beside it, through sharedMesh() so that
 * asking never copies the mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::localBounds() const {
    const auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return {};
    return filter->sharedMesh()->bounds();
}

}  // namespace engine
