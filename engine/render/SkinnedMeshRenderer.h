#pragma once
// A renderer whose mesh follows a skeleton: each vertex is moved by up to four
// bones (their current world matrices times the mesh's bind poses). The
// fighter skins use it; the wardrobe swaps sharedMesh and sharedMaterials.
// BakeMesh gives the skinned shape in the renderer's local space.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    /// One transform per bind pose of the mesh.
    const std::vector<Ref<Transform>>& bones() const { return bones_; }
    void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    Transform* rootBone() const { return rootBone_.get(); }
    void SetRootBone(Transform* bone) { rootBone_ = bone; }

    bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void SetUpdateWhenOffscreen(bool value) { updateWhenOffscreen_ = value; }

    /// Weights are kept per blend shape index (0..100); headless they do not
    /// change the baked shape.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// Writes the current skinned vertices and normals (renderer space) and the
    /// mesh's triangles and uvs into `mesh`. Vertices without bone weights, or
    /// a renderer without bones, keep the mesh's shape.
    void BakeMesh(Mesh& mesh) const;

    /// The authored bounds, or the mesh's bounds when none were set.
    Bounds localBounds() const override;
    void SetLocalBounds(const Bounds& b) {
        localBounds_ = b;
        hasLocalBounds_ = true;
    }

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("mesh", mesh_);
        v("bones", bones_);
        v("rootBone", rootBone_);
        v("updateWhenOffscreen", updateWhenOffscreen_);
    }

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
    bool updateWhenOffscreen_ = false;
    std::vector<float> blendShapeWeights_;
    Bounds localBounds_;
    bool hasLocalBounds_ = false;
};

}  // namespace engine
