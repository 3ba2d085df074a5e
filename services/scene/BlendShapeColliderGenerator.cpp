/*
 * Both commands share one bake of the renderer's present deformation and hand the result to their
 * target as its shared mesh; without a renderer the target keeps the mesh it had.
 */
#include "services/scene/BlendShapeColliderGenerator.h"

namespace Brawnex {

std::shared_ptr<engine::Mesh> BlendShapeColliderGenerator::Bake() const {
    const engine::SkinnedMeshRenderer* renderer = skinnedMeshRenderer.get();
    if (!renderer) return nullptr;
    auto mesh = std::make_shared<engine::Mesh>();
    renderer->BakeMesh(*mesh);
    return mesh;
}

void BlendShapeColliderGenerator::GenerateCollider() {
    engine::MeshCollider* collider = meshCollider.get();
    // Checked before baking, so no mesh is built with nowhere to put it.
    if (!collider) return;
    if (auto mesh = Bake()) collider->SetSharedMesh(std::move(mesh));
}

void BlendShapeColliderGenerator::GenerateMesh() {
    engine::MeshFilter* filter = meshFilter.get();
    if (!filter) return;
    if (auto mesh = Bake()) filter->SetSharedMesh(std::move(mesh));
}

}  // namespace Brawnex
