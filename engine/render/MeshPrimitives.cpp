// The standard primitive meshes (Mesh::Primitive).

#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

// Per-engine store of the primitives, filled one type at a time as Mesh::Primitive is asked for
// them.
class PrimitiveMeshes {
public:
    explicit PrimitiveMeshes(Engine&) {}
    std::map<PrimitiveType, std::shared_ptr<Mesh>> meshes;
};

// Collects vertex data in parallel lists and turns them into a mesh. Make moves the lists out, so
// a builder serves for one mesh.
struct Builder {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // Grows the three lists together, so one index fits them all, and returns that index for use
    // in triangles.
    int Add(const Vector3& p, const Vector3& n, const Vector2& t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int>(vertices.size()) - 1;
    }
    // a, b, c, d clockwise seen from the front, as the engine's left-handed
    // convention wants front faces.
    void Quad(int a, int b, int c, int d) { triangles.insert(triangles.end(), {a, b, c, a, c, d}); }
    std::shared_ptr<Mesh> Make(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        // Vertices go in before triangles: SetTriangles checks against the vertex count and would
        // refuse every index on an empty mesh.
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

// Each face gets its own 4 vertices, 24 in all, because corners shared between faces could not
// carry a separate flat normal and uv for each.
std::shared_ptr<Mesh> Cube() {
    Builder b;
    const Vector3 axes[6] = {Vector3::right(), Vector3::left(),    Vector3::up(),
                             Vector3::down(),  Vector3::forward(), Vector3::back()};
    for (const Vector3& n : axes) {
        // Two axes spanning the face.
        const Vector3 u =
            std::fabs(n.y) > 0.5f ? Vector3::right() : Vector3::Cross(Vector3::up(), n);
        // For up and down the cross product of up with n would be zero, hence the fixed right axis
        // above. Either way u x v equals n, which makes the order i0, i1, i2, i3 face outwards.
        const Vector3 v = Vector3::Cross(n, u);
        const Vector3 c = n * 0.5f;
        const int i0 = b.Add(c - u * 0.5f - v * 0.5f, n, {0, 0});
        const int i1 = b.Add(c + u * 0.5f - v * 0.5f, n, {1, 0});
        const int i2 = b.Add(c + u * 0.5f + v * 0.5f, n, {1, 1});
        const int i3 = b.Add(c - u * 0.5f + v * 0.5f, n, {0, 1});
        b.Quad(i0, i1, i2, i3);
    }
    return b.Make("Cube");
}

// A lathe around y: rings of (y, radius) from bottom to top.
std::shared_ptr<Mesh> Lathe(const char* name, const std::vector<std::pair<float, float>>& profile,
                            const std::vector<Vector3>& profileNormals, int segments) {
    // Needs one normal per profile point and at least two points, since the v coordinate divides
    // by rings - 1. Normals are given in the profile plane, x outwards and y up, and are turned
    // around y with the points.
    Builder b;
    const int rings = static_cast<int>(profile.size());
    for (int r = 0; r < rings; ++r) {
        // Runs to segments inclusive: the last column repeats the first one's position but has u =
        // 1, so the texture closes without running backwards over the last strip.
        for (int s = 0; s <= segments; ++s) {
            const float a = Mathf::PI * 2.0f * static_cast<float>(s) / static_cast<float>(segments);
            const float ca = std::cos(a), sa = std::sin(a);
            const auto [y, radius] = profile[static_cast<size_t>(r)];
            const Vector3 pn = profileNormals[static_cast<size_t>(r)];
            b.Add({radius * ca, y, radius * sa}, Vector3(pn.x * ca, pn.y, pn.x * sa).normalized(),
                  {static_cast<float>(s) / static_cast<float>(segments),
                   static_cast<float>(r) / static_cast<float>(rings - 1)});
        }
    }
    for (int r = 0; r + 1 < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // Each ring holds segments + 1 vertices. With 24 segments the stride is 25, so the
            // first quad is 0, 25, 26, 1: up, along, then down, which faces outwards.
            const int row = r * (segments + 1), next = (r + 1) * (segments + 1);
            b.Quad(row + s, next + s, next + s + 1, row + s + 1);
        }
    }
    return b.Make(name);
}

std::shared_ptr<Mesh> Sphere() {
    std::vector<std::pair<float, float>> profile;
    std::vector<Vector3> normals;
    const int rings = 12;
    for (int r = 0; r <= rings; ++r) {
        // The angle runs from the bottom pole to the top one. At r = 6 of 12 it is 0, giving y = 0
        // and the full radius 0.5; at the poles the radius is about 0, so one triangle of each
        // quad there collapses.
        const float phi = -Mathf::PI / 2 + Mathf::PI * static_cast<float>(r) / rings;
        profile.emplace_back(0.5f * std::sin(phi), 0.5f * std::cos(phi));
        normals.emplace_back(std::cos(phi), std::sin(phi), 0.0f);
    }
    return Lathe("Sphere", profile, normals, 24);
}

// Two half spheres centred at y = -0.5 and y = 0.5, 14 rings in all. Both include their widest
// ring, and the quads that Lathe puts between those two rings form the straight side, so no
// separate part is needed for it.
std::shared_ptr<Mesh> Capsule() {
    std::vector<std::pair<float, float>> profile;
    std::vector<Vector3> normals;
    const int cap = 6;
    for (int r = 0; r <= cap; ++r) {  // bottom hemisphere
        const float phi = -Mathf::PI / 2 + (Mathf::PI / 2) * static_cast<float>(r) / cap;
        profile.emplace_back(-0.5f + 0.5f * std::sin(phi), 0.5f * std::cos(phi));
        normals.emplace_back(std::cos(phi), std::sin(phi), 0.0f);
    }
    for (int r = 0; r <= cap; ++r) {  // top hemisphere
        const float phi = (Mathf::PI / 2) * static_cast<float>(r) / cap;
        profile.emplace_back(0.5f + 0.5f * std::sin(phi), 0.5f * std::cos(phi));
        normals.emplace_back(std::cos(phi), std::sin(phi), 0.0f);
    }
    return Lathe("Capsule", profile, normals, 24);
}

// Takes the side from Lathe and appends two caps with vertices of their own, because the rim needs
// vertical normals there and horizontal ones on the side. The lists are copied out, extended and
// set back, as the mesh exposes them read-only.
std::shared_ptr<Mesh> Cylinder() {
    auto side =
        Lathe("Cylinder", {{-1.0f, 0.5f}, {1.0f, 0.5f}}, {Vector3::right(), Vector3::right()}, 24);
    // Caps as fans.
    std::vector<Vector3> vertices = side->vertices(), normals = side->normals();
    std::vector<Vector2> uv = side->uv();
    std::vector<int> triangles = side->triangles();
    for (float y : {-1.0f, 1.0f}) {
        const Vector3 n(0.0f, y, 0.0f);
        // The side uses 2 x 25 = 50 vertices, so the bottom centre is index 50 with its rim at 51
        // to 75, and the top centre is 76.
        const int centre = static_cast<int>(vertices.size());
        vertices.emplace_back(0.0f, y, 0.0f);
        normals.push_back(n);
        uv.emplace_back(0.5f, 0.5f);
        // The segment count has to match the 24 given to Lathe, or the cap rims would not meet the
        // side.
        for (int s = 0; s <= 24; ++s) {
            const float a = Mathf::PI * 2.0f * static_cast<float>(s) / 24.0f;
            vertices.emplace_back(0.5f * std::cos(a), y, 0.5f * std::sin(a));
            normals.push_back(n);
            uv.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
        }
        for (int s = 0; s < 24; ++s) {
            const int a = centre + 1 + s, b = centre + 2 + s;
            // Seen from outside, the two caps run round in opposite directions, so the top swaps a
            // and b to face up while the bottom faces down.
            if (y > 0)
                triangles.insert(triangles.end(), {centre, b, a});
            else
                triangles.insert(triangles.end(), {centre, a, b});
        }
    }
    side->SetVertices(std::move(vertices));
    side->SetNormals(std::move(normals));
    side->SetUV(std::move(uv));
    side->SetTriangles(std::move(triangles));
    return side;
}

// A grid of 11 x 11 vertices for 10 x 10 cells of size 1. Positions run from +5 down to -5 while
// uv rises from 0 to 1, so uv (0, 0) lies at x = 5, z = 5.
std::shared_ptr<Mesh> Plane() {
    Builder b;
    const int n = 10;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x)
            b.Add({5.0f - static_cast<float>(x), 0.0f, 5.0f - static_cast<float>(z)}, Vector3::up(),
                  {static_cast<float>(x) / n, static_cast<float>(z) / n});
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // A row holds n + 1 = 11 vertices. For x = 2, z = 1, i is 13 and the cell's triangles
            // are 13, 24, 14 and 14, 24, 25, both facing up.
            const int i = z * (n + 1) + x;
            b.triangles.insert(b.triangles.end(),
                               {i, i + n + 1, i + 1, i + 1, i + n + 1, i + n + 2});
        }
    return b.Make("Plane");
}

std::shared_ptr<Mesh> MakeQuad() {
    Builder b;
    const Vector3 n = Vector3::back();
    const int i0 = b.Add({-0.5f, -0.5f, 0.0f}, n, {0, 0});
    const int i1 = b.Add({0.5f, -0.5f, 0.0f}, n, {1, 0});
    const int i2 = b.Add({0.5f, 0.5f, 0.0f}, n, {1, 1});
    const int i3 = b.Add({-0.5f, 0.5f, 0.0f}, n, {0, 1});
    // Written out by hand because Builder::Quad with i0 to i3 in order would face +z; this order
    // faces -z, in line with the normal.
    b.triangles = {i0, i3, i2, i0, i2, i1};
    return b.Make("Quad");
}

std::shared_ptr<Mesh> Build(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return Sphere();
        case PrimitiveType::Capsule:
            return Capsule();
        case PrimitiveType::Cylinder:
            return Cylinder();
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Plane:
            return Plane();
        case PrimitiveType::Quad:
            return MakeQuad();
    }
    // Reached only by a value cast to the enum that matches none of its names; such a value gets a
    // cube.
    return Cube();
}

}  // namespace

// Builds a primitive on first use and then returns the same instance, so editing it changes it for
// all its users. Without a current engine each call builds a new mesh.
std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    Engine* engine = Engine::Current();
    if (!engine) return Build(type);
    auto& meshes = engine->Service<PrimitiveMeshes>().meshes;
    // Indexing adds a null entry for a type not seen yet, which the next line fills.
    auto& slot = meshes[type];
    if (!slot) slot = Build(type);
    return slot;
}

}  // namespace engine
