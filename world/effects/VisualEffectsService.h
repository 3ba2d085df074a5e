#pragma once
// VisualEffectsService: the effect pools behind IVisualEffectService, made
// once from the effect library when the service is built, under one scene
// object named "Particles". A pool hands out its first inactive instance
// (replacing, with an error, any instance that was destroyed with what it
// was parented to) and never grows or recycles a busy instance. Bound by
// VisualEffectsInstaller as a single, eager instance; main thread only.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Inject.h"
#include "world/contracts/effects/IVisualEffectService.h"
#include "world/effects/VisualEffectsLibrary.h"

namespace Brawnex {

class VisualEffectsService final : public IVisualEffectService {
public:
    using Inject = engine::InjectCtor<const VisualEffectsLibrary&>;

    /// A fixed array of instances of one template, parked inactive under a parent.
    class ParticlesCollection {
    public:
        /// `count` copies of `particleTemplate` under `parent`, inactive and stopped.
        ParticlesCollection(engine::Ref<engine::ParticleSystem> particleTemplate,
                            engine::Transform* parent, int count);

        /// The first inactive instance, still inactive; null when all are in
        /// use. With `hasLifeTime` the instance at that index is returned after
        /// its main duration (unscaled), unless `owner` has expired by then.
        engine::ParticleSystem* GetInactiveParticle(bool hasLifeTime,
                                                    const std::weak_ptr<const void>& owner);
        /// Back under the parent, stopped and inactive; null is ignored.
        void DisableParticle(engine::ParticleSystem* effect) const;

        const std::vector<engine::Ref<engine::ParticleSystem>>& Particles() const {
            return particles;
        }

    private:
        engine::ParticleSystem* MakeInstance() const;

        engine::Ref<engine::ParticleSystem> particleTemplate;
        std::vector<engine::Ref<engine::ParticleSystem>> particles;
        engine::Ref<engine::Transform> parent;
    };

    explicit VisualEffectsService(const VisualEffectsLibrary& effectsLibrary);

    engine::ParticleSystem* GetCharacterDeathEffect(Characters::DeathType::Type type) override;
    engine::ParticleSystem* GetCharacterConsciousEffect() override;
    void UnattachConclusionActiveEffect(engine::ParticleSystem* activeEffect) override;
    engine::ParticleSystem* GetCharacterHealthGenerationEffect() override;
    void UnattachHealthGenerationActiveEffect(engine::ParticleSystem* activeEffect) override;
    engine::ParticleSystem* GetPunchEffect() override;
    engine::ParticleSystem* GetLastPunchEffect() override;
    engine::ParticleSystem* GetReviveEffect() override;
    engine::ParticleSystem* GetDeathSmokeEffect() override;
    engine::ParticleSystem* GetItemWaitingEffect() override;
    engine::ParticleSystem* GetVisualEffect(VisualEffectType visualEffectType,
                                            bool hasLifeTime) override;
    void ReturnVisualEffect(VisualEffectType visualEffectType,
                            engine::ParticleSystem* particle) override;
    void ReturnWeaponWaitingEffect(engine::ParticleSystem* particle) override;

    /// The common parent of every pool's instances.
    engine::Transform* ParticlesParent() const { return particlesParent.get(); }

    const std::string parentObjectName = "Particles";

private:
    engine::ParticleSystem* Take(ParticlesCollection& collection, bool hasLifeTime);

    const VisualEffectsLibrary& effectsLibrary;
    engine::Ref<engine::Transform> particlesParent;
    std::map<Characters::DeathType::Type, ParticlesCollection> deathEffectsStacks;
    std::unique_ptr<ParticlesCollection> punchStack;
    std::unique_ptr<ParticlesCollection> lastPunchStack;
    std::unique_ptr<ParticlesCollection> consciousStack;
    std::unique_ptr<ParticlesCollection> healthGenerationStack;
    std::unique_ptr<ParticlesCollection> reviveStack;
    std::unique_ptr<ParticlesCollection> weaponWaitingCollection;
    std::unique_ptr<ParticlesCollection> smokeDeathEffectStack;
    std::map<VisualEffectType, ParticlesCollection> effectsCollections;
    // Lifetime calls that fire after the service is gone are dropped.
    std::shared_ptr<const int> lifeToken = std::make_shared<const int>(0);
};

}  // namespace Brawnex
