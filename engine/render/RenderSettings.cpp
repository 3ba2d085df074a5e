/*
 * Static getters and setters work on the one Lighting record held by the running engine's
 * RenderSystem. With no engine, or one that is shutting down, reads fall back to defaults and
 * writes are dropped. A component instance keeps its own authored values and pushes them into the
 * shared record when enabled, so a later setter call or another instance being enabled overwrites
 * them.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
RenderSystem::Lighting* Current() {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) return nullptr;
    return &engine->Service<RenderSystem>().lighting();
}
const RenderSystem::Lighting& Read() {
    static const RenderSystem::Lighting kDefaults;
    const auto* l = Current();
    return l ? *l : kDefaults;
}
}  // namespace

Color RenderSettings::ambientLight() {
    return Read().ambientLight;
}
void RenderSettings::SetAmbientLight(const Color& color) {
    if (auto* l = Current()) l->ambientLight = color;
}
float RenderSettings::ambientIntensity() {
    return Read().ambientIntensity;
}
void RenderSettings::SetAmbientIntensity(float value) {
    // A negative intensity is stored as 0.
    if (auto* l = Current()) l->ambientIntensity = std::max(0.0f, value);
}
bool RenderSettings::fog() {
    return Read().fog;
}
void RenderSettings::SetFog(bool value) {
    if (auto* l = Current()) l->fog = value;
}
Color RenderSettings::fogColor() {
    return Read().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    if (auto* l = Current()) l->fogColor = color;
}
float RenderSettings::fogStartDistance() {
    return Read().fogStart;
}
float RenderSettings::fogEndDistance() {
    return Read().fogEnd;
}
void RenderSettings::SetFogDistances(float start, float end) {
    if (auto* l = Current()) {
        l->fogStart = start;
        // Pushes the end past the start so the fog range keeps some width: (50, 20) is stored as
        // 50 and about 50.001.
        l->fogEnd = std::max(end, start + 0.001f);
    }
}

// Goes through the public setters, so authored values get the same clamping as values set from
// code.
void RenderSettings::OnComponentEnable() {
    SetAmbientLight(ambientLight_);
    SetAmbientIntensity(ambientIntensity_);
    SetFog(fog_);
    SetFogColor(fogColor_);
    SetFogDistances(fogStart_, fogEnd_);
}

}  // namespace engine
