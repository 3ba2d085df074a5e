/*
 * Keeps lights listed in the engine's RenderSystem while they are enabled, and answers queries
 * from that list.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// The engine or its RenderSystem may already be gone here, so both are looked up and tested for
// null.
Light::~Light() {
    if (Engine* engine = Engine::Current())
        if (auto* system = engine->FindService<RenderSystem>()) system->UnregisterLight(this);
}

void Light::OnComponentEnable() {
    if (Engine* engine = Engine::Current()) engine->Service<RenderSystem>().RegisterLight(this);
}

void Light::OnComponentDisable() {
    if (Engine* engine = Engine::Current())
        if (auto* system = engine->FindService<RenderSystem>()) system->UnregisterLight(this);
}

void Light::SetShadowStrength(float value) {
    shadowStrength_ = std::clamp(value, 0.0f, 1.0f);
}

std::vector<Light*> Light::GetLights() {
    std::vector<Light*> out;
    Engine* engine = Engine::Current();
    auto* system = engine ? engine->FindService<RenderSystem>() : nullptr;
    if (!system) return out;
    for (Light* l : system->lights())
        if (l->isActiveAndEnabled()) out.push_back(l);
    return out;
}

Light* Light::MainDirectional() {
    Light* best = nullptr;
    // The strict comparison keeps the earlier light on a tie: intensities 1, 1.5 and 1.5 select
    // the second.
    for (Light* l : GetLights())
        if (l->type() == LightType::Directional && (!best || l->intensity() > best->intensity()))
            best = l;
    return best;
}

}  // namespace engine
