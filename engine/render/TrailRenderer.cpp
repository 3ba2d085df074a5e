/*
 * Records a moving object's world positions with their birth times, oldest first, and derives
 * bounds from them. Enabling registers the trail with the render system, which then drives
 * Simulate; disabling and destruction both unregister it.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/RenderSystem.h"

namespace engine {

TrailRenderer::~TrailRenderer() {
    // The render system was given a raw pointer to this trail, so it must be removed before the
    // object goes. Engine and service may already be absent here.
    if (Engine* engine = Engine::Current())
        if (auto* system = engine->FindService<RenderSystem>()) system->UnregisterTrail(this);
}

void TrailRenderer::OnComponentEnable() {
    Renderer::OnComponentEnable();
    if (Engine* engine = Engine::Current()) engine->Service<RenderSystem>().RegisterTrail(this);
}

void TrailRenderer::OnComponentDisable() {
    Renderer::OnComponentDisable();
    if (Engine* engine = Engine::Current())
        if (auto* system = engine->FindService<RenderSystem>()) system->UnregisterTrail(this);
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("TrailRenderer.GetPosition on '" + name() + "': index " +
                        std::to_string(index) + " is out of bounds");
        return Vector3::zero();
    }
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::Simulate(float now) {
    // Runs before the emitting check, so old points expire even when none are added. With time_ 5,
    // a point born at 2 stays at now = 7 and goes after that.
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time_; });
    if (!emitting_ || !transform()) return;
    const Vector3 here = transform()->position();
    // An empty trail takes a point at once, whatever the distance.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_)
        points_.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return {};
    Bounds b(points_.front().position, Vector3::zero());
    for (const auto& p : points_) b.Encapsulate(p.position);
    // Pads the box with the width at the start of the curve only.
    b.Expand(widthCurve_.Evaluate(0.0f));
    return b;
}

Bounds TrailRenderer::localBounds() const {
    const Transform* t = transform();
    if (!t || points_.empty()) return {};
    // Points are in world space, so each is converted before the local box grows around it; no
    // width is added.
    Bounds b(t->InverseTransformPoint(points_.front().position), Vector3::zero());
    for (const auto& p : points_) b.Encapsulate(t->InverseTransformPoint(p.position));
    return b;
}

}  // namespace engine
