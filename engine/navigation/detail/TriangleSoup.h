#pragma once
// World-space triangles for the bake, as Recast takes them: a flat array of
// x, y, z and index triples whose winding gives an outward (upward for a
// floor) normal by cross(b - a, c - a). Private to engine/navigation.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSource.h"

namespace engine::detail {

struct TriangleSoup {
    std::vector<float> vertices;
    std::vector<int> triangles;

    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    int AddVertex(const Vector3& v);
    Vector3 Vertex(int index) const;
    void AddTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
    /// A triangle of a convex shape, turned so that its normal points away
    /// from `inside`.
    void AddOutward(int a, int b, int c, const Vector3& inside);
};

/// Points farther than this from the origin on an axis are not baked:
/// Recast's float voxels and int grid break down out there (at 1e30 m a
/// 40 m floor is a single point; a 1e38 scale overflows the grid size).
constexpr float kMaxBakeCoordinate = 100000.0f;

/// Whether every vertex is finite and within kMaxBakeCoordinate on each axis.
bool WithinBakeReach(const TriangleSoup& soup);

/// Appends the source's surface. A mesh without triangles is replaced by its
/// points' convex hull; one with too few points to span a volume adds nothing.
void AppendSource(const NavMeshBuildSource& source, TriangleSoup& out);

/// Index triples of the convex hull of `points`, wound outwards; empty when
/// the points do not span a volume. Quadratic: meant for collider hulls
/// (tens of points).
std::vector<int> ConvexHull(const std::vector<Vector3>& points);

}  // namespace engine::detail
