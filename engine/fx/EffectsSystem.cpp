/*
 * Hooks into the engine's Update phase and steps the registered particle systems, each by scaled
 * or unscaled frame time as its settings ask.
 */
#include "engine/fx/EffectsSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

EffectsSystem::EffectsSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(
        EnginePhase::Update,
        [this] {
            // A copy: stop actions may disable or destroy systems.
            const auto list = systems_;
            for (ParticleSystem* ps : list) {
                // Looks the pointer up before using it: a stop action earlier in the loop may have
                // unregistered or destroyed this system.
                if (std::find(systems_.begin(), systems_.end(), ps) == systems_.end()) continue;
                ps->Advance(ps->main().useUnscaledTime ? Time::unscaledDeltaTime()
                                                       : Time::deltaTime());
            }
        },
        kHookOrder);
}

EffectsSystem::~EffectsSystem() {
    // The hook's lambda captures this, so it must not outlive the object.
    engine_.RemoveHook(hook_);
}

void EffectsSystem::Register(ParticleSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end())
        systems_.push_back(system);
}

void EffectsSystem::Unregister(ParticleSystem* system) {
    std::erase(systems_, system);
}

}  // namespace engine
