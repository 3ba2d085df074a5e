/*
 * Holds a renderer's material slots, turns shared materials into private copies on demand, and
 * computes world bounds. Enabling lists the renderer in the engine's RenderSystem; disabling and
 * destruction both take it out. Shared accessors touch the slots as they are, while material() and
 * materials() first replace shared entries with copies.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// Unregisters even if disabling already did, so the system's raw pointer cannot dangle; the second
// removal is harmless.
Renderer::~Renderer() {
    if (Engine* engine = Engine::Current())
        if (auto* system = engine->FindService<RenderSystem>()) system->UnregisterRenderer(this);
}

void Renderer::OnComponentEnable() {
    if (Engine* engine = Engine::Current()) engine->Service<RenderSystem>().RegisterRenderer(this);
}

void Renderer::OnComponentDisable() {
    if (Engine* engine = Engine::Current())
        if (auto* system = engine->FindService<RenderSystem>()) system->UnregisterRenderer(this);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Only slot 0 changes and later slots stay. Passing null leaves an empty slot rather than an
    // empty list, which is why material() checks for both.
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_.front() = std::move(material);
}

std::vector<std::shared_ptr<Material>> Renderer::sharedMaterials() const {
    return materials_;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_.front()) {
        Debug::LogError("Renderer.material on '" + name() + "': the renderer has no material");
        return nullptr;
    }
    // Goes through materials(), so every filled slot is copied, not just the first.
    return materials().front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (auto& m : materials_) {
        // Empty slots stay empty, and a slot already holding one of this renderer's copies is
        // kept. Expired weak pointers lock to null and so never match a filled slot.
        if (!m || std::any_of(instances_.begin(), instances_.end(),
                              [&](const std::weak_ptr<Material>& w) { return w.lock() == m; }))
            continue;
        auto copy = std::make_shared<Material>(*m);
        copy->name = m->name + " (Instance)";
        // Tracked weakly, so a copy is freed once its slot and outside holders let go. Two slots
        // sharing one asset get two separate copies.
        instances_.push_back(copy);
        m = std::move(copy);
    }
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    SetSharedMaterials(std::move(materials));
}

Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    const Transform* t = transform();
    if (!t) return local;
    const Matrix4x4& m = t->localToWorldMatrix();
    // The world box around the transformed local box: centre moved, extents
    // spread by the absolute matrix.
    Bounds world(m.MultiplyPoint3x4(local.center), Vector3::zero());
    // Absolute values stop negative axes from shrinking the box. Turned 90 degrees about z, local
    // extents (2, 1, 0) become (1, 2, 0).
    Vector3 extents;
    for (int row = 0; row < 3; ++row)
        extents[row] = std::fabs(m(row, 0)) * local.extents.x +
                       std::fabs(m(row, 1)) * local.extents.y +
                       std::fabs(m(row, 2)) * local.extents.z;
    world.extents = extents;
    return world;
}

}  // namespace engine
