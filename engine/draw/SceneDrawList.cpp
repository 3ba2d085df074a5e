/*
 * Turns the live scene into one sorted list of draw items per camera, plus the lighting they
 * share. Build starts afresh each time: it reads the settings and the main light, then runs
 * BuildView for each camera in depth order, and fits the shadow volume last. BuildView gathers
 * renderers through AddRenderer and particles through AddParticles, then computes depths and
 * sorts. Plain meshes are converted once and reused through the meshes_ cache, while skinned
 * meshes, sprites, ribbons, cones and particles get new geometry for each view.
 */
#include "engine/draw/SceneDrawList.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/EffectsSystem.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

// ---- sections ---------------------------------------------------------------
//  Geometry       meshes, ribbons, quads
//  Materials      the properties the shaders read
//  Views          cameras, renderers, particles, sorting
//  Shadows        the light's volume around the main camera

namespace {

// ---- Geometry -------------------------------------------------------------------

void ConvertMesh(const Mesh& mesh, DrawGeometry& out) {
    out.Clear();
    const auto& v = mesh.vertices();
    const auto& uv = mesh.uv();
    std::vector<Vector3> normals = mesh.normals();
    // The loop below reads one normal per vertex, so a missing or partial set is replaced. The
    // work is done on a copy because the mesh is shared and const.
    if (normals.size() != v.size()) {
        Mesh copy(mesh);
        copy.RecalculateNormals();
        normals = copy.normals();
    }
    out.vertices.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        out.vertices[i].position = v[i];
        out.vertices[i].normal = normals[i];
        // Vertices past the end of a short uv list keep the default uv.
        if (i < uv.size()) out.vertices[i].uv = uv[i];
    }
    out.indices.assign(mesh.triangles().begin(), mesh.triangles().end());
}

// A ribbon through world points, each side `width / 2` from the line, facing
// the eye.
void BuildRibbon(const std::vector<Vector3>& points, const Vector3& eye,
                 const std::function<float(float)>& width,
                 const std::function<Color(float)>& color, bool loop, DrawGeometry& out) {
    const size_t n = points.size();
    // A single point has no direction. The geometry stays empty, and AddRenderer then drops the
    // item.
    if (n < 2) return;
    std::vector<float> along(n, 0.0f);
    // Distance travelled up to each point, so width and colour follow length and not point count:
    // points at 0, 1 and 4 along a line get t = 0, 0.25 and 1.
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + (points[i] - points[i - 1]).magnitude();
    // Keeps the division below finite when all points coincide.
    const float length = std::max(along.back(), 1e-6f);
    // A loop visits its first point again to close the ring: 4 points give 5 vertex pairs and 4
    // quads.
    const size_t count = loop ? n + 1 : n;
    for (size_t k = 0; k < count; ++k) {
        const size_t i = k % n;
        // The tangent runs from the previous to the next neighbour, which smooths the corners. At
        // the ends of an open line the point stands in for its absent neighbour; a loop wraps
        // around.
        const Vector3 prev = points[(i == 0 ? (loop ? n - 1 : 0) : i - 1)];
        const Vector3 next = points[(i + 1 == n ? (loop ? 0 : n - 1) : i + 1)];
        Vector3 tangent = (next - prev).normalized();
        // The neighbours coincide where a line doubles back on itself, which leaves no tangent.
        if (tangent.sqrMagnitude() < 1e-8f) tangent = Vector3::right();
        // Perpendicular to both the line and the direction to the eye, so the ribbon shows its
        // full width. Seen exactly end-on the cross product vanishes, and up is used instead.
        Vector3 side = Vector3::Cross(tangent, eye - points[i]).normalized();
        if (side.sqrMagnitude() < 1e-8f) side = Vector3::up();
        const float t = k == n ? 1.0f : along[i] / length;
        const float half = 0.5f * width(t);
        DrawVertex a, b;
        a.position = points[i] + side * half;
        b.position = points[i] - side * half;
        a.normal = b.normal = (eye - points[i]).normalized();
        a.uv = {t, 1.0f};
        b.uv = {t, 0.0f};
        a.color = b.color = Color32(color(t));
        out.vertices.push_back(a);
        out.vertices.push_back(b);
        if (k > 0) {
            // Clockwise as seen from the eye, like the meshes' front faces:
            // an opaque line is drawn with back faces culled.
            const auto base = static_cast<uint32_t>(out.vertices.size() - 4);
            // base and base + 1 are the previous pair, base + 2 and base + 3 the new one. For the
            // first segment this gives triangles 0, 3, 1 and 0, 2, 3.
            out.indices.insert(out.indices.end(),
                               {base, base + 3, base + 1, base, base + 2, base + 3});
        }
    }
}

// A quad in the object's xy plane covering `bounds`-sized sprite area.
void BuildSpriteQuad(const Sprite* sprite, bool flipX, bool flipY, DrawGeometry& out) {
    const Bounds b = sprite ? sprite->bounds() : Bounds({0, 0, 0}, {1, 1, 0});
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sprite && sprite->texture && sprite->texture->width > 0 && sprite->texture->height > 0) {
        const auto w = static_cast<float>(sprite->texture->width);
        const auto h = static_cast<float>(sprite->texture->height);
        // The rect is in texture pixels with y from the bottom. In a texture 100 high, y = 25 and
        // height 50 give v0 = 0.75 at the bottom edge and v1 = 0.25 at the top.
        u0 = sprite->rect.x / w;
        u1 = (sprite->rect.x + sprite->rect.width) / w;
        v0 = 1.0f - sprite->rect.y / h;  // image rows run from the top
        v1 = 1.0f - (sprite->rect.y + sprite->rect.height) / h;
    } else {
        v0 = 1.0f;
        v1 = 0.0f;
    }
    // Flipping swaps texture coordinates and leaves the corners alone, so the winding stays the
    // same.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    auto vert = [](float x, float y, float u, float v) {
        DrawVertex d;
        d.position = {x, y, 0.0f};
        d.uv = {u, v};
        return d;
    };
    const Vector3 mn = b.min(), mx = b.max();
    out.AddQuad(vert(mn.x, mn.y, u0, v0), vert(mn.x, mx.y, u0, v1), vert(mx.x, mx.y, u1, v1),
                vert(mx.x, mn.y, u1, v0));
}

// The vision cone's shader: a flat sector at "_Center" ("_HeightOffset" m
// lower, down to the floor), facing "_ForwardVector" (its height dropped),
// "_Angle" degrees to each side and as long as the object's x scale, tinted
// from "_Color" toward "_ProgressColor" by "_BlendProgress" (0-1). Built in
// world space. Each edge ray stops at the first wall or prop it meets 1.5 m
// above the floor (over the desks, under the walls' tops), so the cone lies
// on the room's floor and not beyond its walls.
constexpr std::string_view kVisionConeShader = "Unlit/VisionConeTransparent";

void BuildVisionCone(const Material& material, float radius, DrawGeometry& out) {
    static const int kCenter = Shader::PropertyToID("_Center");
    static const int kForward = Shader::PropertyToID("_ForwardVector");
    static const int kAngle = Shader::PropertyToID("_Angle");
    static const int kHeightOffset = Shader::PropertyToID("_HeightOffset");
    constexpr int kSegments = 24;
    const Vector4 c = material.GetVector(kCenter);
    const Vector4 f = material.GetVector(kForward);
    Vector3 forward(f.x, 0.0f, f.z);
    // A direction that was vertical or unset has nothing left once its height is dropped, so a
    // fixed one replaces it.
    if (forward.sqrMagnitude() < 1e-10f) forward = Vector3::forward();
    forward = forward.normalized();
    const float half = std::clamp(material.GetFloat(kAngle), 0.0f, 180.0f);
    // Nothing to draw: the geometry stays empty and the caller's push discards it.
    if (radius <= 0.0f || half <= 0.0f) return;
    const Vector3 center(c.x, c.y + material.GetFloat(kHeightOffset), c.z);
    auto vert = [](const Vector3& p, float u) {
        DrawVertex d;
        d.position = p;
        d.normal = Vector3::up();
        d.uv = {u, 0.0f};
        return d;
    };
    // Vertex 0 is the apex that all triangles share; the rim follows as vertices 1 to 25.
    out.vertices.push_back(vert(center, 0.0f));
    constexpr float kWallProbeHeight = 1.5f;
    const int walls = LayerMask::GetMask("Default");
    for (int i = 0; i <= kSegments; ++i) {
        // Runs from -half to +half inclusive: with half = 60 the 25 rays are 5 degrees apart.
        const float a = -half + 2.0f * half * static_cast<float>(i) / kSegments;
        const Vector3 dir = Quaternion::AngleAxis(a, Vector3::up()) * forward;
        float reach = radius;
        RaycastHit hit;
        // The probe starts above the centre but runs level, so the distance it finds also holds
        // for the vertex placed at the centre's height.
        if (Physics::Raycast(center + Vector3::up() * kWallProbeHeight, dir, hit, radius, walls,
                             QueryTriggerInteraction::Ignore))
            reach = hit.distance();
        out.vertices.push_back(vert(center + dir * reach, 1.0f));
    }
    // A fan of 24 triangles, each made of the apex and two neighbouring rim vertices.
    for (uint32_t i = 1; i <= static_cast<uint32_t>(kSegments); ++i)
        out.indices.insert(out.indices.end(), {0u, i + 1, i});
}

bool IsTransparentShader(std::string_view name) {
    // A case-sensitive match anywhere in the name, so "Unlit/VisionConeTransparent" counts through
    // its ending.
    for (std::string_view key : {"Transparent", "Particles", "Sprites", "UI", "Fade"})
        if (name.find(key) != std::string_view::npos) return true;
    return false;
}

}  // namespace

std::shared_ptr<const DrawGeometry> SceneDrawList::GeometryOf(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return nullptr;
    // Creates an empty slot on first use, which the missing geometry below marks as stale.
    CachedMesh& slot = meshes_[mesh.get()];
    // The key is a bare address that a new mesh may reuse after the old one died. Comparing the
    // locked weak pointer catches that, and the revision catches edits to a living mesh.
    if (slot.mesh.lock() != mesh || slot.revision != mesh->revision() || !slot.geometry) {
        slot.mesh = mesh;
        slot.revision = mesh->revision();
        // A new object instead of refilling the old one, so items that still hold the previous
        // geometry are not changed under them.
        slot.geometry = std::make_shared<DrawGeometry>();
        ConvertMesh(*mesh, *slot.geometry);
    }
    return slot.geometry;
}

// ---- Materials -----------------------------------------------------------------------

void SceneDrawList::ApplyMaterial(SceneDrawItem& item, const Material* material,
                                  const MaterialPropertyBlock* block) {
    static const int kColor = Shader::PropertyToID("_Color");
    static const int kMainTex = Shader::PropertyToID("_MainTex");
    static const int kTiling = Shader::PropertyToID("_MainTex_ST");
    static const int kEmission = Shader::PropertyToID("_EmissionColor");
    static const int kGloss = Shader::PropertyToID("_Glossiness");
    static const int kMode = Shader::PropertyToID("_Mode");
    // The property block wins over the material for each property separately: a block that sets
    // only _Color still leaves _MainTex to the material. A property found in neither keeps the
    // item's present value.
    auto find = [&](int id) -> const MaterialProperties::Value* {
        if (block)
            if (const auto* v = block->properties().Find(id)) return v;
        return material ? material->properties().Find(id) : nullptr;
    };
    if (const auto* c = find(kColor)) item.color = Color(c->v.x, c->v.y, c->v.z, c->v.w);
    if (const auto* t = find(kMainTex)) item.texture = t->texture;
    if (const auto* st = find(kTiling)) item.tilingOffset = st->v;
    // The keyword on the material decides whether emission applies at all, even when the colour
    // itself comes from the block.
    if (material && material->IsKeywordEnabled("_EMISSION"))
        if (const auto* e = find(kEmission)) item.emission = Color(e->v.x, e->v.y, e->v.z, 1.0f);
    // The value may have been stored as an integer, so its kind decides which field is read.
    if (const auto* g = find(kGloss)) item.glossiness = g->kind == MaterialProperties::Kind::Int
                                                             ? static_cast<float>(g->i)
                                                             : g->f;
    // Without a material the block's values above still apply, and the shading flags stay as the
    // caller set them.
    if (!material) return;
    const std::string& shader = material->shader() ? material->shader()->name() : std::string();
    // Assigned, not merged: this and the transparent flag below replace what the caller set before
    // the call. Branches of AddRenderer that need a fixed value therefore set it again afterwards.
    item.unlit = shader.rfind("Unlit", 0) == 0 || shader.find("Particles") != std::string::npos;
    int mode = 0;
    if (const auto* m = find(kMode))
        mode = m->kind == MaterialProperties::Kind::Int ? m->i : static_cast<int>(m->f);
    // Any one of the three is enough: a queue of 3000 makes an item transparent even when its
    // shader name and mode do not.
    item.transparent = material->renderQueue() >= 3000 || IsTransparentShader(shader) || mode >= 2;
    item.additive = shader.find("Additive") != std::string::npos;
    if (item.transparent) item.castShadows = false;
}

// ---- Views ---------------------------------------------------------------------------

size_t SceneDrawList::itemCount() const {
    size_t n = 0;
    for (const auto& v : views_) n += v.opaque.size() + v.transparent.size();
    return n;
}

void SceneDrawList::Build() {
    views_.clear();
    lighting_ = {};
    // Forget meshes that died.
    for (auto it = meshes_.begin(); it != meshes_.end();)
        it = it->second.mesh.expired() ? meshes_.erase(it) : std::next(it);

    lighting_.ambient = RenderSettings::ambientLight() * RenderSettings::ambientIntensity();
    lighting_.fog = RenderSettings::fog();
    lighting_.fogColor = RenderSettings::fogColor();
    lighting_.fogStart = RenderSettings::fogStartDistance();
    lighting_.fogEnd = RenderSettings::fogEndDistance();
    // With no main light the fields below keep the defaults from the reset above.
    if (Light* sun = Light::MainDirectional(); sun && sun->transform()) {
        lighting_.hasLight = true;
        lighting_.direction = sun->transform()->forward();
        lighting_.color = sun->color() * sun->intensity();
        // A strength of zero would darken nothing, so it counts as no shadows and the fitting is
        // skipped.
        lighting_.shadows = sun->shadows() != LightShadows::None && sun->shadowStrength() > 0.0f;
        lighting_.softShadows = sun->shadows() == LightShadows::Soft;
        lighting_.shadowStrength = sun->shadowStrength();
        lighting_.shadowBias = sun->shadowBias();
    }

    std::vector<Camera*> cameras = Camera::allCameras();
    // Lower depths come first; cameras of equal depth keep the order in which they were listed.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (Camera* camera : cameras) BuildView(*camera);
    // Must follow both the light setup, whose direction it reads, and the views, whose last camera
    // it may fall back on.
    if (lighting_.shadows) FitShadows();
}

void SceneDrawList::BuildView(const Camera& camera) {
    SceneView view;
    view.camera = &camera;
    view.viewport = camera.pixelRect();
    view.view = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.eye = camera.transform()->position();
    view.clearFlags = camera.clearFlags();
    view.background = camera.backgroundColor();
    Engine* engine = Engine::Current();
    // Without an engine or render system the view is still added, just without renderers.
    if (auto* system = engine ? engine->FindService<RenderSystem>() : nullptr) {
        const auto list = system->renderers();
        // Each layer is one bit of the camera's mask: an object on layer 3 is drawn only if bit 8
        // is set.
        for (Renderer* r : list)
            if (r->isActiveAndEnabled() && r->gameObject() &&
                (camera.cullingMask() & (1 << r->gameObject()->layer())) != 0)
                AddRenderer(view, *r);
    }
    AddParticles(view);

    const Vector3 forward = camera.transform()->forward();
    for (auto* list : {&view.opaque, &view.transparent})
        for (auto& item : *list) {
            // Depth along the view direction, not distance: from the origin looking along +z, an
            // item at (3, 0, 4) has depth 4, not 5. Needed before the sorts below.
            item.viewDepth = Vector3::Dot(item.center - view.eye, forward);
        }
    // Opaque: grouped by what breaks a batch (shading, texture, geometry),
    // front to back inside a group.
    std::stable_sort(view.opaque.begin(), view.opaque.end(),
                     [](const SceneDrawItem& a, const SceneDrawItem& b) {
                         if (a.unlit != b.unlit) return a.unlit < b.unlit;
                         if (a.receiveShadows != b.receiveShadows)
                             return a.receiveShadows > b.receiveShadows;
                         if (a.texture != b.texture) return a.texture < b.texture;
                         if (a.geometry != b.geometry) return a.geometry < b.geometry;
                         return a.viewDepth < b.viewDepth;
                     });
    // Back to front, as blending needs what lies behind to be drawn already. Ties keep the order
    // in which the items were added.
    std::stable_sort(view.transparent.begin(), view.transparent.end(),
                     [](const SceneDrawItem& a, const SceneDrawItem& b) {
                         return a.viewDepth > b.viewDepth;
                     });
    views_.push_back(std::move(view));
}

void SceneDrawList::AddRenderer(SceneView& view, Renderer& renderer) {
    const Transform* t = renderer.transform();
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    const MaterialPropertyBlock* blockPtr = renderer.HasPropertyBlock() ? &block : nullptr;
    const auto materials = renderer.sharedMaterials();
    // Only the first material is used, whatever the number of materials on the renderer.
    const Material* material = materials.empty() ? nullptr : materials.front().get();

    SceneDrawItem item;
    item.model = t->localToWorldMatrix();
    item.center = t->position();
    // The common exit of all branches. It must run after the flags are final, because transparent
    // chooses the list; it also drops missing or empty geometry.
    auto push = [&](SceneDrawItem&& it) {
        if (!it.geometry || it.geometry->empty()) return;
        const ShadowCastingMode mode = renderer.shadowCastingMode();
        if (mode == ShadowCastingMode::Off) it.castShadows = false;
        it.shadowsOnly = mode == ShadowCastingMode::ShadowsOnly && !it.transparent;
        if (!renderer.receiveShadows()) it.receiveShadows = false;
        (it.transparent ? view.transparent : view.opaque).push_back(std::move(it));
    };

    // Tested before the general mesh case, which would match the same renderer and draw its mesh
    // instead of the cone.
    if (auto* mr = dynamic_cast<MeshRenderer*>(&renderer);
        mr && material && material->shader() && material->shader()->name() == kVisionConeShader) {
        static const int kProgressColor = Shader::PropertyToID("_ProgressColor");
        static const int kBlend = Shader::PropertyToID("_BlendProgress");
        auto geometry = std::make_shared<DrawGeometry>();
        BuildVisionCone(*material, t->lossyScale().x, *geometry);
        item.geometry = std::move(geometry);
        item.dynamic = true;
        // The cone's vertices are already in world space, so the object's matrix would move them
        // twice. item.center keeps the object's position for sorting.
        item.model = Matrix4x4::identity();
        ApplyMaterial(item, material, blockPtr);
        // Blends from the colour ApplyMaterial has just set, so it has to come after that call.
        item.color = Color::Lerp(item.color, material->GetColor(kProgressColor),
                                 std::clamp(material->GetFloat(kBlend), 0.0f, 1.0f));
        item.unlit = true;
        item.transparent = true;
        item.castShadows = false;
        item.receiveShadows = false;
        push(std::move(item));
    } else if (auto* mr = dynamic_cast<MeshRenderer*>(&renderer)) {
        const MeshFilter* filter = mr->GetComponent<MeshFilter>();
        if (!filter) return;
        // The only branch that takes shared geometry from the cache; a null mesh yields null,
        // which push drops.
        item.geometry = GeometryOf(filter->sharedMesh());
        ApplyMaterial(item, material, blockPtr);
        push(std::move(item));
    } else if (auto* smr = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) {
        if (!smr->sharedMesh()) return;
        Mesh baked;
        // The pose is baked anew for each view, so a second camera repeats this work.
        smr->BakeMesh(baked);
        auto geometry = std::make_shared<DrawGeometry>();
        ConvertMesh(baked, *geometry);
        item.geometry = std::move(geometry);
        item.dynamic = true;
        ApplyMaterial(item, material, blockPtr);
        push(std::move(item));
    } else if (auto* sr = dynamic_cast<SpriteRenderer*>(&renderer)) {
        auto geometry = std::make_shared<DrawGeometry>();
        BuildSpriteQuad(sr->sprite().get(), sr->flipX(), sr->flipY(), *geometry);
        item.geometry = std::move(geometry);
        item.dynamic = true;
        item.transparent = true;
        item.unlit = true;
        item.castShadows = false;
        ApplyMaterial(item, material, blockPtr);
        // Set again because ApplyMaterial may have cleared it for a material that does not count
        // as transparent.
        item.transparent = true;
        // The sprite's own colour multiplies the material's tint instead of replacing it.
        item.color = item.color * sr->color();
        // The sprite's texture takes precedence over the material's _MainTex.
        if (sr->sprite()) item.texture = sr->sprite()->texture;
        push(std::move(item));
    } else if (auto* lr = dynamic_cast<LineRenderer*>(&renderer)) {
        std::vector<Vector3> points = lr->GetPositions();
        if (!lr->useWorldSpace())
            for (auto& p : points) p = t->TransformPoint(p);
        auto geometry = std::make_shared<DrawGeometry>();
        BuildRibbon(
            points, view.eye, [lr](float u) { return lr->widthCurve().Evaluate(u) * lr->widthMultiplier(); },
            [lr](float u) { return lr->colorGradient().Evaluate(u); }, lr->loop(), *geometry);
        item.geometry = std::move(geometry);
        item.dynamic = true;
        item.model = Matrix4x4::identity();
        item.unlit = true;
        ApplyMaterial(item, material, blockPtr);
        // Restores what ApplyMaterial may have overwritten. The transparent flag is left to the
        // material, so a line can land in either list.
        item.unlit = true;
        item.castShadows = false;
        push(std::move(item));
    } else if (auto* tr = dynamic_cast<TrailRenderer*>(&renderer)) {
        std::vector<Vector3> points;
        for (int i = 0; i < tr->positionCount(); ++i) points.push_back(tr->GetPosition(i));
        // Extends the trail to the object's present position, so that it does not end at the last
        // recorded point. A gap under 0.0001 units is skipped, as it would add a segment of almost
        // no length.
        if (tr->emitting() && !points.empty() && (points.back() - t->position()).sqrMagnitude() > 1e-8f)
            points.push_back(t->position());
        auto geometry = std::make_shared<DrawGeometry>();
        // The head of the trail (newest point) is u = 0.
        BuildRibbon(
            points, view.eye, [tr](float u) { return tr->widthCurve().Evaluate(1.0f - u); },
            [tr](float u) { return tr->colorGradient().Evaluate(1.0f - u); }, false, *geometry);
        item.geometry = std::move(geometry);
        item.dynamic = true;
        item.model = Matrix4x4::identity();
        ApplyMaterial(item, material, blockPtr);
        item.unlit = true;
        item.transparent = true;
        item.castShadows = false;
        push(std::move(item));
    }
}

namespace {

// Whether a canvas (switched on or not) is on or above the system's object.
bool UnderACanvas(const ParticleSystem& ps) {
    for (const Transform* t = ps.transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return true;
    return false;
}

}  // namespace

void SceneDrawList::AddParticles(SceneView& view) {
    Engine* engine = Engine::Current();
    auto* effects = engine ? engine->FindService<EffectsSystem>() : nullptr;
    if (!effects) return;
    const Transform* ct = view.camera->transform();
    // All quads share the camera's axes, so they lie parallel to the image plane instead of each
    // turning toward the eye.
    const Vector3 right = ct->right(), up = ct->up();
    for (ParticleSystem* ps : effects->systems()) {
        if (!ps->isActiveAndEnabled() || ps->particleCount() == 0 || !ps->gameObject()) continue;
        if (UnderACanvas(*ps)) continue;  // the canvas draws it, in its order
        if ((view.camera->cullingMask() & (1 << ps->gameObject()->layer())) == 0) continue;
        auto geometry = std::make_shared<DrawGeometry>();
        for (const auto& p : ps->particles()) {
            const float half = 0.5f * p.size;
            const Vector3 r = right * half, u = up * half;
            auto vert = [&](const Vector3& pos, float uu, float vv) {
                DrawVertex d;
                d.position = pos;
                d.normal = -ct->forward();
                d.uv = {uu, vv};
                d.color = Color32(p.color);
                return d;
            };
            // A particle of size 2 reaches 1 unit to each side of its position. v is 1 along the
            // lower edge, as image rows run from the top.
            geometry->AddQuad(vert(p.position - r - u, 0, 1), vert(p.position - r + u, 0, 0),
                              vert(p.position + r + u, 1, 0), vert(p.position + r - u, 1, 1));
        }
        SceneDrawItem item;
        item.geometry = std::move(geometry);
        item.dynamic = true;
        item.transparent = true;
        item.unlit = true;
        item.castShadows = false;
        item.receiveShadows = false;
        item.particle = true;
        // The whole system is one item sorted by this single point; its particles are drawn in
        // their stored order.
        item.center = ps->transform()->position();
        view.transparent.push_back(std::move(item));
    }
}

// ---- Shadows ---------------------------------------------------------------------------

void SceneDrawList::FitShadows() {
    const Camera* main = Camera::main();
    // The views are in depth order, so this picks the camera drawn last.
    if (!main && !views_.empty()) main = views_.back().camera;
    if (!main) {
        // With no camera there is no volume to fit, so shadows are turned off instead of leaving
        // the matrix unset.
        lighting_.shadows = false;
        return;
    }
    // A sphere around the camera's view up to the shadow distance.
    const float nearD = main->nearClipPlane();
    const float farD = std::min(main->farClipPlane(), kShadowDistance);
    Vector3 corners[8];
    int k = 0;
    // Viewport 0 and 1 are the image's edges, so this yields the four corners at each of the two
    // depths.
    for (float d : {nearD, farD})
        for (float x : {0.0f, 1.0f})
            for (float y : {0.0f, 1.0f}) corners[k++] = main->ViewportToWorldPoint({x, y, d});
    Vector3 center;
    for (const auto& c : corners) center += c;
    center = center / 8.0f;
    float radius = 0.0f;
    // A sphere has the same extent from every side, so turning the camera does not change the size
    // of the shadow volume.
    for (const auto& c : corners) radius = std::max(radius, (c - center).magnitude());
    radius = std::max(radius, 1.0f);

    const Vector3 dir = lighting_.direction.normalized();
    // Casters up to this far behind the volume still shadow it.
    constexpr float kCasterReach = 30.0f;
    // Moves the light's viewpoint back along its direction: with radius 20 it stands 50 units
    // before the centre, and the sphere covers depths 30 to 70.
    const Vector3 eye = center - dir * (radius + kCasterReach);
    // LookRotation needs an up vector that is not parallel to dir. Within about 8 degrees of
    // vertical, forward is used instead.
    const Vector3 up = std::fabs(Vector3::Dot(dir, Vector3::up())) > 0.99f ? Vector3::forward()
                                                                            : Vector3::up();
    const Matrix4x4 pose =
        Matrix4x4::TRS(eye, Quaternion::LookRotation(dir, up), Vector3::one());
    // The inverse pose takes world points into the light's space with +z ahead; the scale then
    // flips z, so points in front of the light get negative z.
    const Matrix4x4 lightView = Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * pose.inverse();
    // The far plane lies just at the sphere's far side, 2 * 20 + 30 = 70 for radius 20, and the
    // near plane leaves the caster reach inside the volume.
    const Matrix4x4 proj =
        Matrix4x4::Ortho(-radius, radius, -radius, radius, 0.1f, 2.0f * radius + kCasterReach);
    lighting_.shadowViewProjection = proj * lightView;
}

}  // namespace engine
