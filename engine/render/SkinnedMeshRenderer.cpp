/*
 * Stores blend shape weights, picks the local bounds and bakes the posed mesh on the CPU. BakeMesh
 * builds one matrix per bone, blends each vertex by its bone weights, and copies uvs and triangles
 * unchanged. Blend shape weights play no part in the bake.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace engine {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    // A weight that was never set reads as 0, as does an index outside the list.
    if (index < 0 || static_cast<size_t>(index) >= blendShapeWeights_.size()) return 0.0f;
    return blendShapeWeights_[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // The cap bounds how far a stray index can grow the list.
    if (index < 0 || index > 1024) {
        Debug::LogError("SkinnedMeshRenderer.SetBlendShapeWeight on '" + name() +
                        "': blend shape index " + std::to_string(index) + " is out of range");
        return;
    }
    // Gaps are filled with 0: setting index 3 on an empty list makes four entries, the first three
    // 0.
    if (static_cast<size_t>(index) >= blendShapeWeights_.size())
        blendShapeWeights_.resize(static_cast<size_t>(index) + 1, 0.0f);
    blendShapeWeights_[static_cast<size_t>(index)] = weight;
}

Bounds SkinnedMeshRenderer::localBounds() const {
    // Authored bounds win over the mesh's. With neither, the default-constructed box is returned.
    if (hasLocalBounds_ || !mesh_) return localBounds_;
    return mesh_->bounds();
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    // Clearing first means a renderer without a mesh yields an empty result, not stale geometry.
    out.Clear();
    if (!mesh_) return;
    const auto& vertices = mesh_->vertices();
    const auto& normals = mesh_->normals();
    const auto& weights = mesh_->boneWeights();
    const auto& bindposes = mesh_->bindposes();

    // Bone matrices into renderer space: worldToLocal * boneLocalToWorld * bindpose.
    std::vector<Matrix4x4> skin;
    // Skinning needs exactly one weight entry per vertex, since weights is indexed by vertex
    // below. Otherwise the mesh's shape is copied as it is.
    bool skinned = !bones_.empty() && weights.size() == vertices.size() && transform();
    if (skinned) {
        const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
        for (size_t b = 0; b < bones_.size(); ++b) {
            const Transform* bone = bones_[b].get();
            const Matrix4x4 bind = b < bindposes.size() ? bindposes[b] : Matrix4x4::identity();
            // Applied right to left: mesh space to bone space, to world, to renderer space. A
            // missing bone still adds an identity entry so that later bone indices stay aligned.
            skin.push_back(bone ? toLocal * bone->localToWorldMatrix() * bind
                                : Matrix4x4::identity());
        }
    }
    std::vector<Vector3> outVertices(vertices.size());
    std::vector<Vector3> outNormals(normals.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (!skinned) {
            outVertices[i] = vertices[i];
            if (i < normals.size()) outNormals[i] = normals[i];
            continue;
        }
        const BoneWeight& w = weights[i];
        const int index[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
        const float weight[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
        Vector3 p, n;
        float total = 0.0f;
        for (int k = 0; k < 4; ++k) {
            // Influences with no weight or a bone index outside the list are left out of the sum
            // and of the total.
            if (weight[k] <= 0.0f || index[k] < 0 || static_cast<size_t>(index[k]) >= skin.size())
                continue;
            const Matrix4x4& m = skin[static_cast<size_t>(index[k])];
            p += m.MultiplyPoint3x4(vertices[i]) * weight[k];
            if (i < normals.size()) n += m.MultiplyVector(normals[i]) * weight[k];
            total += weight[k];
        }
        // Dividing by the total makes up for skipped or unnormalised weights: with 0.5 on a valid
        // bone and 0.3 on a missing index, the sum is divided by 0.5, giving the first bone's full
        // position. A vertex with no usable influence keeps its mesh position.
        outVertices[i] = total > 0.0f ? p / total : vertices[i];
        // Normals need only direction, so they are normalised instead of divided.
        if (i < normals.size()) outNormals[i] = total > 0.0f ? n.normalized() : normals[i];
    }
    out.name = mesh_->name;
    out.SetVertices(std::move(outVertices));
    out.SetNormals(std::move(outNormals));
    out.SetUV(mesh_->uv());
    out.SetTriangles(mesh_->triangles());
}

}  // namespace engine
