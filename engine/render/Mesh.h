#pragma once
// Triangle mesh data: vertices, normals, uvs, triangles, local bounds and, for
// skinned meshes, bone weights and bind poses. Mesh filters and skinned
// renderers share meshes; particle shapes emit from them; physics builds
// convex colliders from their vertices. Primitives come from Mesh::Primitive;
// data meshes from meshes/<name>.json:
//   {"vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...],
//    "normals": [[x, y, z], ...], "uv": [[u, v], ...]}
// (normals are computed when absent).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

enum class PrimitiveType : int {
    Sphere = 0,
    Capsule = 1,
    Cylinder = 2,
    Cube = 3,
    Plane = 4,
    Quad = 5
};

/// Up to four bone influences of one vertex.
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0.0f, weight1 = 0.0f, weight2 = 0.0f, weight3 = 0.0f;
};

class Mesh {
public:
    /// Saved in scene, prefab and settings files as its name (JsonCodec.h).
    static constexpr bool kSavedByName = true;

    Mesh() = default;
    Mesh(const Mesh&) = default;
    Mesh& operator=(const Mesh&) = default;

    /// The engine's standard primitives, one shared instance per type and
    /// engine: a unit cube, a sphere of radius 0.5, a capsule and a cylinder
    /// 2 high with radius 0.5 (along y), a 10 x 10 plane and a unit quad
    /// facing -z.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    /// "Cube", "Sphere"... name a primitive; any other name loads
    /// meshes/<name>.json once per engine. Null (logged) when missing.
    static std::shared_ptr<Mesh> Load(std::string_view name);
    static std::shared_ptr<Mesh> FromJson(const Json& data, std::string_view name);

    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    /// Replacing the vertices recalculates the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals) {
        normals_ = std::move(normals);
        ++revision_;
    }
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv) {
        uv_ = std::move(uv);
        ++revision_;
    }
    /// Index triples into vertices(); indices out of range are refused (logged).
    const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles);
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    void SetBoneWeights(std::vector<BoneWeight> weights) { boneWeights_ = std::move(weights); }
    /// Inverse of each bone's local-to-mesh matrix at bind time.
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void SetBindposes(std::vector<Matrix4x4> poses) { bindposes_ = std::move(poses); }

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    void RecalculateBounds();
    /// Area-weighted face normals averaged per vertex.
    void RecalculateNormals();
    void Clear();

    /// Changes whenever vertices, normals, uvs or triangles change (the front
    /// end uploads a mesh again then).
    uint64_t revision() const { return revision_; }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindposes_;
    Bounds bounds_;
    uint64_t revision_ = 1;
};

inline const std::string& AssetNameOf(const Mesh& m) {
    return m.name;
}

}  // namespace engine
