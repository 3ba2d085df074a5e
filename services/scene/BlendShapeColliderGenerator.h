#pragma once
// Bakes a skinned mesh's current shape into a new mesh for a collider or a
// mesh filter: a tool command for set-up, not called by the game.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Brawnex {

class BlendShapeColliderGenerator : public engine::MonoBehaviour {
public:
    /// Gives the baked shape to meshCollider.
    void GenerateCollider();
    /// Gives the baked shape to meshFilter.
    void GenerateMesh();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("skinnedMeshRenderer", skinnedMeshRenderer);
        v("meshCollider", meshCollider);
        v("meshFilter", meshFilter);
    }

    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    engine::Ref<engine::MeshCollider> meshCollider;
    engine::Ref<engine::MeshFilter> meshFilter;

private:
    /// Null without a skinned mesh renderer.
    std::shared_ptr<engine::Mesh> Bake() const;
};

}  // namespace Brawnex
