#pragma once
// A convex mesh collider: the convex hull of the vertices of `sharedMesh`
// (a mesh asset, as mesh filters use), or of its own `vertices` list when it
// has no mesh (local space, before scale). Only convex hulls are supported, for bodies and static
// colliders alike; a non-convex request is built as its hull with a warning. Fewer than four
// distinct points give no shape (a warning, and the collider collides with nothing). The hull
// collides 5 mm outside its points. Keep hulls under ~100 points.

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    Mesh* sharedMesh() const { return sharedMesh_.get(); }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    /// The points the hull is built from.
    const std::vector<Vector3>& vertices() const {
        return sharedMesh_ ? sharedMesh_->vertices() : vertices_;
    }
    void SetVertices(std::vector<Vector3> vertices);
    bool convex() const { return convex_; }
    void SetConvex(bool value);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("convex", convex_);
        v("sharedMesh", sharedMesh_);
        v("vertices", vertices_);
    }

private:
    void DescribeShape(detail::ShapeDesc& out) const override;

    std::shared_ptr<Mesh> sharedMesh_;
    std::vector<Vector3> vertices_;
    bool convex_ = true;
};

}  // namespace engine
