/*
 * Keeps the engine's lists of enabled render objects and drives the trails from a LateUpdate hook.
 * The lists hold raw, non-owning pointers, so an object must unregister before it dies.
 * Registering twice leaves one entry, and unregistering an absent object does nothing.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {
constexpr int kTrailHookOrder = 500;  // after the late callbacks (order 0)
}

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(
        EnginePhase::LateUpdate,
        [this] {
            // Works on a copy because Simulate may register or unregister trails, which would
            // invalidate iteration over trails_. The lookup skips trails removed meanwhile: with
            // A, B, C, if A's step removes B, only A and C run. A trail added during the pass
            // waits for the next one.
            const auto list = trails_;
            for (TrailRenderer* t : list)
                if (std::find(trails_.begin(), trails_.end(), t) != trails_.end())
                    t->Simulate(Time::time());
        },
        kTrailHookOrder);
}

RenderSystem::~RenderSystem() {
    // The hook's lambda captures this, so it must not outlive the system.
    engine_.RemoveHook(hook_);
}

void RenderSystem::RegisterCamera(Camera* camera) {
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end())
        cameras_.push_back(camera);
}

void RenderSystem::UnregisterCamera(Camera* camera) {
    std::erase(cameras_, camera);
}

void RenderSystem::RegisterRenderer(Renderer* renderer) {
    if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end())
        renderers_.push_back(renderer);
}

void RenderSystem::UnregisterRenderer(Renderer* renderer) {
    std::erase(renderers_, renderer);
}

void RenderSystem::RegisterLight(Light* light) {
    if (std::find(lights_.begin(), lights_.end(), light) == lights_.end()) lights_.push_back(light);
}

void RenderSystem::UnregisterLight(Light* light) {
    std::erase(lights_, light);
}

void RenderSystem::RegisterTrail(TrailRenderer* trail) {
    if (std::find(trails_.begin(), trails_.end(), trail) == trails_.end()) trails_.push_back(trail);
}

void RenderSystem::UnregisterTrail(TrailRenderer* trail) {
    std::erase(trails_, trail);
}

}  // namespace engine
