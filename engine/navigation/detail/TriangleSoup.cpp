/*
 * Collects shapes into one world-space triangle list for the bake. AppendSource picks a routine by
 * shape; each routine rotates and moves its local points by the source's pose, adds them as
 * vertices and then adds triangles by index. Box and round shapes go through AddOutward, which
 * settles the winding, while meshes keep the order of their own triangles or of the hull that
 * ConvexHull computes. Indices refer to the shared vertex array, so vertices must be added before
 * the triangles that use them.
 */
#include "engine/navigation/detail/TriangleSoup.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine::detail {

namespace {

// A sphere or capsule cap is approximated by this many segments around and
// rings per half: fine enough for a walkable rim, cheap to rasterise.
constexpr int kSegments = 16;
constexpr int kRingsPerHalf = 4;

// Absolute sizes keep a negative scale from mattering. Corner numbers are bit patterns: corner 5
// (binary 101) is at +x, -y, +z.
void AppendBox(const NavMeshBuildSource& s, TriangleSoup& out) {
    const Vector3 h = Vector3(std::fabs(s.size.x), std::fabs(s.size.y), std::fabs(s.size.z)) * 0.5f;
    int corner[8];
    for (int i = 0; i < 8; ++i) {
        const Vector3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        corner[i] = out.AddVertex(s.position + s.rotation * local);
    }
    // Faces as corner quads (bit 0: +x, bit 1: +y, bit 2: +z).
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    // Each quad is split along its first diagonal, so {0, 2, 6, 4} gives 0-2-6 and 0-6-4. The
    // table only has to list corners in order around the face; AddOutward fixes the direction.
    for (const auto& f : kFaces) {
        out.AddOutward(corner[f[0]], corner[f[1]], corner[f[2]], s.position);
        out.AddOutward(corner[f[0]], corner[f[2]], corner[f[3]], s.position);
    }
}

// A capsule of `radius` whose cap centres are `halfCylinder` above and below
// its centre along local y; a sphere when halfCylinder is 0.
void AppendCapsule(const NavMeshBuildSource& s, float radius, float halfCylinder,
                   TriangleSoup& out) {
    const int top = out.AddVertex(s.position + s.rotation * Vector3(0, halfCylinder + radius, 0));
    const int bottom =
        out.AddVertex(s.position + s.rotation * Vector3(0, -halfCylinder - radius, 0));
    // Rings from the top pole down; the two equator rings sit at the ends of
    // the cylinder.
    std::vector<int> rings;
    // Eight rings of 16 points and two poles make 130 vertices, which the loops below join with
    // 256 triangles.
    const int ringCount = 2 * kRingsPerHalf;
    for (int r = 1; r <= ringCount; ++r) {
        const bool upper = r <= kRingsPerHalf;
        const float polar =
            Mathf::PI * 0.5f * static_cast<float>(upper ? r : r - 1) / kRingsPerHalf;
        const float y = std::cos(polar) * radius;
        const float ring = std::sin(polar) * radius;
        const float offset = upper ? halfCylinder : -halfCylinder;
        for (int k = 0; k < kSegments; ++k) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(k) / kSegments;
            const Vector3 local(std::cos(a) * ring, offset + (upper ? y : -y), std::sin(a) * ring);
            rings.push_back(out.AddVertex(s.position + s.rotation * local));
        }
    }
    // The modulo closes each ring: at k = 15 the neighbour 16 wraps to point 0.
    auto at = [&](int ring, int k) { return rings[ring * kSegments + (k % kSegments)]; };
    for (int k = 0; k < kSegments; ++k) {
        out.AddOutward(top, at(0, k), at(0, k + 1), s.position);
        out.AddOutward(bottom, at(ringCount - 1, k + 1), at(ringCount - 1, k), s.position);
        for (int r = 0; r + 1 < ringCount; ++r) {
            out.AddOutward(at(r, k), at(r + 1, k), at(r + 1, k + 1), s.position);
            out.AddOutward(at(r, k), at(r + 1, k + 1), at(r, k + 1), s.position);
        }
    }
}

// Mesh triangles are copied without AddOutward, since in a concave mesh no single inside point
// could tell which way a face should look.
void AppendMesh(const NavMeshBuildSource& s, TriangleSoup& out) {
    // The hull is computed on the local points; a rotation and a shift do not change its winding,
    // so its indices hold for the transformed vertices.
    const std::vector<int> hull = s.triangles.empty() ? ConvexHull(s.vertices) : std::vector<int>{};
    const std::vector<int>& tris = s.triangles.empty() ? hull : s.triangles;
    // Taken before the vertices are added, so that local index 2 becomes 12 when the soup already
    // holds 10.
    const int base = out.vertexCount();
    for (const Vector3& v : s.vertices) out.AddVertex(s.position + s.rotation * v);
    const int n = static_cast<int>(s.vertices.size());
    // An incomplete triple at the end is ignored: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const int a = tris[i], b = tris[i + 1], c = tris[i + 2];
        // Drops just the triangle with a bad index, which would otherwise point at another
        // source's vertices or past the array.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        out.AddTriangle(base + a, base + b, base + c);
    }
}

// Not normalised: the length is twice the triangle's area, and zero for a degenerate one.
Vector3 Normal(const Vector3& a, const Vector3& b, const Vector3& c) {
    return Vector3::Cross(b - a, c - a);
}

}  // namespace

int TriangleSoup::AddVertex(const Vector3& v) {
    vertices.insert(vertices.end(), {v.x, v.y, v.z});
    return vertexCount() - 1;
}

Vector3 TriangleSoup::Vertex(int index) const {
    const float* p = &vertices[static_cast<size_t>(index) * 3];
    return {p[0], p[1], p[2]};
}

// Swapping b and c reverses the normal. For a (0,1,0), b (1,1,0), c (0,1,1) and an inside point at
// the origin, the normal is (0,-1,0) and the dot product -1, so the triangle is stored as a, c, b.
// A product of 0 leaves the order alone.
void TriangleSoup::AddOutward(int a, int b, int c, const Vector3& inside) {
    const Vector3 pa = Vertex(a);
    if (Vector3::Dot(Normal(pa, Vertex(b), Vertex(c)), pa - inside) < 0.0f) std::swap(b, c);
    AddTriangle(a, b, c);
}

bool WithinBakeReach(const TriangleSoup& soup) {
    // Written so that NaN fails too.
    return std::all_of(soup.vertices.begin(), soup.vertices.end(), [](float v) {
        return v >= -kMaxBakeCoordinate && v <= kMaxBakeCoordinate;
    });
}

void AppendSource(const NavMeshBuildSource& source, TriangleSoup& out) {
    switch (source.shape) {
        case NavMeshBuildSourceShape::Box:
            AppendBox(source, out);
            return;
        case NavMeshBuildSourceShape::Sphere:
            // Only size.x counts for a sphere, as its diameter.
            AppendCapsule(source, std::fabs(source.size.x) * 0.5f, 0.0f, out);
            return;
        case NavMeshBuildSourceShape::Capsule: {
            // size.x is the diameter and size.y the full height: 1 and 2 give radius 0.5 and half
            // cylinder 0.5. A height below the diameter is clamped to a cylinder of length 0.
            const float radius = std::fabs(source.size.x) * 0.5f;
            AppendCapsule(source, radius, std::max(std::fabs(source.size.y) * 0.5f - radius, 0.0f),
                          out);
            return;
        }
        case NavMeshBuildSourceShape::Mesh:
            AppendMesh(source, out);
            return;
    }
}

// Incremental hull: starts from a tetrahedron, then for each outside point removes the faces it
// can see and joins the rim of the hole to it.
std::vector<int> ConvexHull(const std::vector<Vector3>& points) {
    const int n = static_cast<int>(points.size());
    if (n < 4) return {};
    // Tolerance relative to the points' spread.
    Vector3 lo = points[0], hi = points[0];
    for (const Vector3& p : points) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    // The inner minimum keeps the tolerance above zero when all points coincide. A spread of 10
    // gives 0.0001.
    const float eps = std::max((hi - lo).magnitude(), 1e-6f) * 1e-5f;

    // A first tetrahedron from well-spread points.
    int i0 = 0, i1 = 0, i2 = -1, i3 = -1;
    for (int i = 1; i < n; ++i)
        if ((points[i] - points[i0]).sqrMagnitude() > (points[i1] - points[i0]).sqrMagnitude())
            i1 = i;
    // The cross product's length is the distance from the line i0-i1 times that edge's length. If
    // no point exceeds the tolerance, the points are taken as collinear and there is no hull.
    float best = eps;
    for (int i = 0; i < n; ++i) {
        const float d = Vector3::Cross(points[i1] - points[i0], points[i] - points[i0]).magnitude();
        if (d > best) best = d, i2 = i;
    }
    if (i2 < 0) return {};
    // Now a true distance, from the plane of the first three points; failing here means the points
    // are flat.
    best = eps;
    for (int i = 0; i < n; ++i) {
        const float d = std::fabs(Vector3::Dot(
            Normal(points[i0], points[i1], points[i2]).normalized(), points[i] - points[i0]));
        if (d > best) best = d, i3 = i;
    }
    if (i3 < 0) return {};

    struct Face {
        int a, b, c;
        Vector3 n;  // unit, outward
    };
    std::vector<Face> faces;
    // The tetrahedron's centroid, which stays inside as the hull only grows; it orients the four
    // starting faces.
    const Vector3 inside = (points[i0] + points[i1] + points[i2] + points[i3]) * 0.25f;
    auto add = [&](int a, int b, int c) {
        Vector3 nn = Normal(points[a], points[b], points[c]);
        if (Vector3::Dot(nn, points[a] - inside) < 0.0f) std::swap(b, c), nn = -nn;
        faces.push_back({a, b, c, nn.normalized()});
    };
    add(i0, i1, i2);
    add(i0, i1, i3);
    add(i0, i2, i3);
    add(i1, i2, i3);

    for (int p = 0; p < n; ++p) {
        if (p == i0 || p == i1 || p == i2 || p == i3) continue;
        std::vector<bool> visible(faces.size());
        bool any = false;
        for (size_t f = 0; f < faces.size(); ++f) {
            // Points on a face's plane, or within eps of it, count as not seeing it, which avoids
            // sliver faces from rounding.
            visible[f] = Vector3::Dot(faces[f].n, points[p] - points[faces[f].a]) > eps;
            any = any || visible[f];
        }
        if (!any) continue;  // inside the hull so far
        // The horizon: edges of visible faces whose twin belongs to a hidden face.
        std::map<std::pair<int, int>, bool> edges;  // directed edge -> on a visible face
        for (size_t f = 0; f < faces.size(); ++f) {
            const int v[3] = {faces[f].a, faces[f].b, faces[f].c};
            // With consistent winding each directed edge belongs to one face, and its neighbour
            // holds the same edge reversed.
            for (int e = 0; e < 3; ++e) edges[{v[e], v[(e + 1) % 3]}] = visible[f];
        }
        std::vector<Face> kept;
        std::vector<std::pair<int, int>> horizon;
        for (size_t f = 0; f < faces.size(); ++f) {
            if (!visible[f]) {
                kept.push_back(faces[f]);
                continue;
            }
            const int v[3] = {faces[f].a, faces[f].b, faces[f].c};
            for (int e = 0; e < 3; ++e) {
                auto twin = edges.find({v[(e + 1) % 3], v[e]});
                if (twin != edges.end() && !twin->second) horizon.push_back({v[e], v[(e + 1) % 3]});
            }
        }
        faces = std::move(kept);
        // A horizon edge keeps the direction it had in the removed face, so the new face is
        // already wound outwards. If visible face (1, 2, 3) meets a hidden one at edge 2-3, it is
        // replaced there by (2, 3, p).
        for (const auto& [a, b] : horizon) {
            Vector3 nn = Normal(points[a], points[b], points[p]);
            faces.push_back({a, b, p, nn.normalized()});
        }
    }
    std::vector<int> out;
    out.reserve(faces.size() * 3);
    for (const Face& f : faces) out.insert(out.end(), {f.a, f.b, f.c});
    return out;
}

}  // namespace engine::detail
