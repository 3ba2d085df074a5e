/*
 * Turns colliders into build sources, and build sources into a baked mesh. Collecting walks the
 * children of each root, filters the colliders and converts the accepted ones to world-placed
 * shapes with the scale already applied. Baking joins all sources into one triangle soup, bakes a
 * single tile and stores it with a hash of the settings and sources. That hash can be computed
 * again from fresh sources to tell whether the inputs still match.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/navigation/detail/NavMeshFile.h"
#include "engine/navigation/detail/RecastBake.h"
#include "engine/navigation/detail/TriangleSoup.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// The collider's shape as a source, with the object's scale applied the way
// the physics world applies it.
bool MakeSource(const Collider& collider, NavMeshBuildSource& out) {
    const Transform& t = *collider.transform();
    // A mirrored object has a negative scale; its absolute value keeps the sizes below from
    // turning negative.
    const Vector3 scale = Abs(t.lossyScale());
    const Quaternion rotation = t.rotation();
    out = NavMeshBuildSource{};
    out.rotation = rotation;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        out.shape = NavMeshBuildSourceShape::Box;
        // The centre is in the object's own frame, so it is scaled first, then rotated, then
        // moved.
        out.position = t.position() + rotation * Vector3::Scale(box->center(), scale);
        out.size = Vector3::Scale(Abs(box->size()), scale);
        return true;
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        out.shape = NavMeshBuildSourceShape::Sphere;
        out.position = t.position() + rotation * Vector3::Scale(sphere->center(), scale);
        // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 with
        // scale (1, 3, 2) gives a diameter of 3.
        const float d = 2.0f * std::fabs(sphere->radius()) * std::max({scale.x, scale.y, scale.z});
        out.size = {d, d, d};
        return true;
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        out.shape = NavMeshBuildSourceShape::Capsule;
        out.position = t.position() + rotation * Vector3::Scale(capsule->center(), scale);
        const int dir = std::clamp(capsule->direction(), 0, 2);
        // The two axes across the capsule set its thickness: for dir = 2 these are 0 and 1, for
        // dir = 1 they are 2 and 0. The length uses the scale of dir itself.
        const float radial = std::max(scale[(dir + 1) % 3], scale[(dir + 2) % 3]);
        const float d = 2.0f * std::fabs(capsule->radius()) * radial;
        out.size = {d, std::fabs(capsule->height()) * scale[dir], d};
        // The source's capsule runs along y.
        if (dir == 0) out.rotation = rotation * Quaternion::Euler(0, 0, 90);
        // The quarter turn lays the local y axis along z. Which way it then points does not
        // matter, since both ends of a capsule are alike.
        if (dir == 2) out.rotation = rotation * Quaternion::Euler(90, 0, 0);
        return true;
    }
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        out.shape = NavMeshBuildSourceShape::Mesh;
        out.position = t.position();
        // Just the scale goes into the points; position and rotation travel beside them in the
        // source. The triangles stay empty, which marks the points as a hull.
        for (const Vector3& v : mesh->vertices()) out.vertices.push_back(Vector3::Scale(v, scale));
        // A convex collider collides as the hull of its points.
        return !out.vertices.empty();
    }
    return false;
}

// Active by its own flags and its ancestors'. While a scene is being
// enabled, objects later in it are not active in the hierarchy yet, and a
// surface enabled before them must still see them.
bool ActiveInScene(const GameObject& go) {
    // One inactive object anywhere up the parent chain is enough to rule this one out.
    for (const Transform* t = go.transform(); t; t = t->parent())
        if (!t->gameObject()->activeSelf()) return false;
    return true;
}

void Collect(const GameObject& root, int layerMask, std::vector<NavMeshBuildSource>& out) {
    for (Collider* collider : root.GetComponentsInChildren<Collider>(true)) {
        if (!collider->enabled() || collider->isTrigger()) continue;
        const GameObject* go = collider->gameObject();
        // Bit n of the mask stands for layer n: a mask of 8 accepts layer 3 alone, and -1 accepts
        // every layer.
        if (!go || !ActiveInScene(*go) || !((layerMask >> go->layer()) & 1)) continue;
        // Colliders that belong to a Rigidbody are skipped, so bodies that physics can move do not
        // shape the mesh.
        if (collider->GetComponentInParent<Rigidbody>(true)) continue;
        NavMeshBuildSource source;
        if (!MakeSource(*collider, source)) continue;
        // This soup holds one collider, is measured and then thrown away. Testing each one alone
        // lets the log name the object at fault and keeps the rest of the sources usable.
        detail::TriangleSoup soup;
        detail::AppendSource(source, soup);
        if (!detail::WithinBakeReach(soup)) {
            Debug::LogError("Navigation mesh: the collider of \"" + go->name() +
                            "\" is left out: its geometry reaches beyond " +
                            std::to_string(static_cast<int>(detail::kMaxBakeCoordinate)) +
                            " m from the origin or is not finite");
            continue;
        }
        out.push_back(std::move(source));
    }
}

// Millimetres (and thousandths of a degree or unit), so that float noise
// between builds does not count as a change.
int64_t Quantise(float v) {
    // 1.2341 and 1.2344 both become 1234. NaN and infinity map to 0, because llround has no
    // defined result for them.
    return std::isfinite(v) ? static_cast<int64_t>(std::llround(static_cast<double>(v) * 1000.0))
                            : 0;
}

}  // namespace

std::vector<NavMeshBuildSource> NavMeshBuilder::CollectSources(const Scene& scene, int layerMask) {
    std::vector<NavMeshBuildSource> out;
    // Sources follow the order of the roots, and SourceHash depends on that order.
    for (const GameObject* root : scene.GetRootGameObjects())
        if (root) Collect(*root, layerMask, out);
    return out;
}

std::vector<NavMeshBuildSource> NavMeshBuilder::CollectSources(const GameObject& root,
                                                               int layerMask) {
    std::vector<NavMeshBuildSource> out;
    Collect(root, layerMask, out);
    return out;
}

std::shared_ptr<NavMeshData> NavMeshBuilder::BuildNavMeshData(
    const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources,
    std::string_view what) {
    detail::TriangleSoup soup;
    for (const NavMeshBuildSource& source : sources) detail::AppendSource(source, soup);
    std::vector<uint8_t> tile;
    std::string error;
    // On failure the caller gets null and the reason goes to the log under the name in `what`.
    if (!detail::BakeTile(settings, soup, tile, error)) {
        Debug::LogError(std::string(what) + ": the navigation mesh was not baked: " + error);
        return nullptr;
    }
    // The tile's bytes are moved out, so `tile` must not be read after this call.
    return NavMeshData::FromTile(std::move(tile), settings, SourceHash(settings, sources), what);
}

uint64_t NavMeshBuilder::SourceHash(const NavMeshBuildSettings& settings,
                                    const std::vector<NavMeshBuildSource>& sources) {
    // The hash of no bytes is the starting value; each later call continues from the previous
    // hash, so the order of the mix calls is part of the result.
    uint64_t hash = detail::Fnv1a({});
    auto mix = [&hash](int64_t v) {
        // Hashes the integer's bytes as they lie in memory, so the value depends on the machine's
        // byte order.
        hash = detail::Fnv1a(std::span(reinterpret_cast<const uint8_t*>(&v), sizeof v), hash);
    };
    auto mixVector = [&](const Vector3& v) {
        mix(Quantise(v.x));
        mix(Quantise(v.y));
        mix(Quantise(v.z));
    };
    // The effective voxel size is hashed, not the raw field: with a radius of 0.5, a voxelSize of
    // 0 and one of 0.5 / 3 both mix in 167 and count as the same settings.
    for (float f : {settings.agentRadius, settings.agentHeight, settings.agentClimb,
                    settings.agentSlope, settings.EffectiveVoxelSize(), settings.minRegionArea})
        mix(Quantise(f));
    // Each count goes in ahead of its items. Without the counts, lists of different lengths could
    // feed the same run of numbers and collide.
    mix(static_cast<int64_t>(sources.size()));
    for (const NavMeshBuildSource& s : sources) {
        mix(static_cast<int64_t>(s.shape));
        mixVector(s.position);
        // The rotation as the two axes it turns, which is unique where the
        // quaternion's sign is not.
        mixVector(s.rotation * Vector3::up());
        mixVector(s.rotation * Vector3::forward());
        mixVector(s.size);
        mix(static_cast<int64_t>(s.vertices.size()));
        for (const Vector3& v : s.vertices) mixVector(v);
        mix(static_cast<int64_t>(s.triangles.size()));
        for (int i : s.triangles) mix(i);
    }
    return hash;
}

}  // namespace engine
