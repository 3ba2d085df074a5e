#pragma once
// Pools of particle effects made once at start (VisualEffectsService). A
// request gives a free instance, still inactive, or null when every instance
// of that pool is in use (pools never grow): the caller positions, parents,
// activates and plays it. An instance taken with a lifetime goes back to its
// pool by itself after its duration, on unscaled time; the others are handed
// back through the matching return. Returns ignore null. Main thread only.
//
// Used by the fighters' effects component (deaths, stars, regeneration,
// punches, revive, smoke, skin effects), the weapons (break, held weapon,
// waiting glow) and the teleport mechanism.

#include "engine/fx/ParticleSystem.h"
#include "fighters/contracts/components/DeathType.h"
#include "world/contracts/effects/VisualEffectType.h"

namespace Brawnex {

class IVisualEffectService {
public:
    virtual ~IVisualEffectService() = default;

    /// With lifetime; a type the library lacks logs "Not found death effect
    /// {type} in library!" and gives null.
    virtual engine::ParticleSystem* GetCharacterDeathEffect(Characters::DeathType::Type type) = 0;
    /// The knock-out stars, held until returned.
    virtual engine::ParticleSystem* GetCharacterConsciousEffect() = 0;
    virtual void UnattachConclusionActiveEffect(engine::ParticleSystem* activeEffect) = 0;
    /// The regeneration glow, held until returned.
    virtual engine::ParticleSystem* GetCharacterHealthGenerationEffect() = 0;
    virtual void UnattachHealthGenerationActiveEffect(engine::ParticleSystem* activeEffect) = 0;
    // With lifetime.
    virtual engine::ParticleSystem* GetPunchEffect() = 0;
    virtual engine::ParticleSystem* GetLastPunchEffect() = 0;
    virtual engine::ParticleSystem* GetReviveEffect() = 0;
    virtual engine::ParticleSystem* GetDeathSmokeEffect() = 0;
    /// The weapon waiting glow, held until returned.
    virtual engine::ParticleSystem* GetItemWaitingEffect() = 0;
    /// A type the library lacks logs "Not found effect {type}" and gives null.
    virtual engine::ParticleSystem* GetVisualEffect(VisualEffectType visualEffectType,
                                                    bool hasLifeTime) = 0;
    /// A type the library lacks logs "Not found effect {type}".
    virtual void ReturnVisualEffect(VisualEffectType visualEffectType,
                                    engine::ParticleSystem* particle) = 0;
    virtual void ReturnWeaponWaitingEffect(engine::ParticleSystem* particle) = 0;
};

}  // namespace Brawnex
