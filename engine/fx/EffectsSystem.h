#pragma once
// Advances every enabled particle system of the engine once per frame, after
// the scene's Update callbacks and the animators (so an effect started by an
// animation event this frame already runs this frame). One per engine.

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class ParticleSystem;

class EffectsSystem {
public:
    static constexpr int kHookOrder = 200;

    explicit EffectsSystem(Engine& engine);
    ~EffectsSystem();
    EffectsSystem(const EffectsSystem&) = delete;
    EffectsSystem& operator=(const EffectsSystem&) = delete;

    void Register(ParticleSystem* system);
    void Unregister(ParticleSystem* system);
    const std::vector<ParticleSystem*>& systems() const { return systems_; }

private:
    Engine& engine_;
    PhaseHookHandle hook_;
    std::vector<ParticleSystem*> systems_;
};

}  // namespace engine
