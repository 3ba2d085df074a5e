/*
 * Chooses the hull's points and tells the base collider, through GeometryChanged, whenever their
 * source is replaced.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/log/Debug.h"
#include "engine/physics/detail/ShapeDesc.h"

namespace engine {

using detail::ShapeDesc;

void MeshCollider::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    GeometryChanged();
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    GeometryChanged();
}

void MeshCollider::SetConvex(bool value) {
    if (!value)
        Debug::LogWarning("MeshCollider on \"" + name() +
                          "\": only convex meshes are supported; its convex hull is used");
    // Only stored: DescribeShape asks for a hull whatever this flag says.
    convex_ = value;
}

void MeshCollider::DescribeShape(ShapeDesc& out) const {
    out.kind = ShapeDesc::Kind::ConvexHull;
    // Points at the live list of the mesh or collider, not a copy.
    out.vertices = &vertices();
}

}  // namespace engine
