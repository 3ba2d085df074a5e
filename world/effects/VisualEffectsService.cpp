/*
 * Keeps pools of ready-made particle instances and lends them out, so that showing an effect
 * normally needs no new instance. The constructor builds the pools under one shared root object;
 * the getters go through Take to GetInactiveParticle, which picks a free slot. The active flag of
 * an instance's object is what marks it as lent: the borrower has to activate it, and
 * DisableParticle frees it again. Timed effects come back through a delayed call, the others when
 * the borrower calls the matching return method.
 */
#include "world/effects/VisualEffectsService.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tween.h"
#include "library/extensions/Extensions.h"

namespace Brawnex {

using engine::ParticleSystem;
using Module::General::SafeStringFormat;

// ---- ParticlesCollection ----------------------------------------------------------

VisualEffectsService::ParticlesCollection::ParticlesCollection(
    engine::Ref<ParticleSystem> particleTemplate, engine::Transform* parent, int count)
    : particleTemplate(std::move(particleTemplate)), parent(parent) {
    // A negative count becomes 0 because the cast to size_t would turn -1 into a huge reservation.
    // The check needs `this->`, as the parameter of the same name has already been moved from.
    if (!this->particleTemplate || count < 0) count = 0;
    particles.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) particles.emplace_back(MakeInstance());
}

ParticleSystem* VisualEffectsService::ParticlesCollection::MakeInstance() const {
    if (!particleTemplate) return nullptr;
    ParticleSystem* instance = engine::Object::Instantiate(particleTemplate, parent.get());
    if (!instance) return nullptr;
    // A new instance must start inactive, since GetInactiveParticle skips an active one as lent.
    instance->Stop();
    instance->gameObject()->SetActive(false);
    return instance;
}

// Gives the first free slot in index order, or null when all are lent; the pool never grows here.
// With slots 0 and 1 of 3 active, slot 2 is returned, and returned again by the next request
// unless it was activated in between.
ParticleSystem* VisualEffectsService::ParticlesCollection::GetInactiveParticle(
    bool hasLifeTime, const std::weak_ptr<const void>& owner) {
    for (size_t i = 0; i < particles.size(); ++i) {
        // A slot is empty when its instance was destroyed or could not be made. The refill can
        // fail too, hence the null check after it.
        if (!particles[i]) {
            engine::Debug::LogError("Particle will be destroyed earlier. Create new!");
            particles[i] = MakeInstance();
        }
        ParticleSystem* particle = particles[i].get();
        if (!particle || particle->gameObject()->activeSelf()) continue;
        // The delay runs from this request, not from activation. The callback keeps the pool's
        // address and the slot index, so neither may change while a timer is pending.
        if (hasLifeTime) {
            // Whatever its user did meanwhile, the instance at this index goes back.
            engine::Tween::DelayedCall(
                particle->main().duration, [this, i] { DisableParticle(particles[i].get()); }, true)
                .SetLink(owner);
        }
        return particle;
    }
    return nullptr;
}

void VisualEffectsService::ParticlesCollection::DisableParticle(ParticleSystem* effect) const {
    // One going with the object it was attached to (a fighter of an arena
    // being unloaded) stays with it; its slot is made anew at the next use.
    if (!effect || effect->gameObject()->isDestroying()) return;
    // Moved back under the pool's root so that the idle instance no longer depends on the object
    // it was attached to.
    effect->transform()->SetParent(parent.get());
    effect->Stop();
    effect->gameObject()->SetActive(false);
}

// ---- VisualEffectsService ---------------------------------------------------------

VisualEffectsService::VisualEffectsService(const VisualEffectsLibrary& effectsLibrary)
    : effectsLibrary(effectsLibrary) {
    engine::GameObject* root = engine::GameObject::Create(parentObjectName);
    engine::Transform* parent = root ? root->transform() : nullptr;
    particlesParent = parent;

    const int count = effectsLibrary.DefaultEffectCountGenerate();
    // A pool without a template stays empty: its requests give none.
    auto make = [&](const VisualEffectsLibrary::Template& particleTemplate, const char* field,
                    int n) {
        if (!particleTemplate)
            engine::Debug::LogError(SafeStringFormat("Not found {0} in library!", field));
        return std::make_unique<ParticlesCollection>(particleTemplate, parent, n);
    };
    // With the library's default sizes, 10 punch effects can be active at once and the 11th
    // request gives null; the other pools reach that point at the 4th.
    punchStack =
        make(effectsLibrary.PunchEffect(), "punchEffect", effectsLibrary.ManyEffectCountGenerate());
    lastPunchStack = make(effectsLibrary.LastPunchEffect(), "lastPunchEffect", count);
    consciousStack = make(effectsLibrary.ConsciousEffect(), "consciousEffect", count);
    healthGenerationStack =
        make(effectsLibrary.HealthGenerationEffect(), "healthGenerationEffect", count);
    reviveStack = make(effectsLibrary.ReviveEffect(), "reviveEffect", count);
    weaponWaitingCollection =
        make(effectsLibrary.WeaponWaitingEffect(), "weaponWaitingEffect", count);
    smokeDeathEffectStack = make(effectsLibrary.SmokeDeathEffect(), "smokeDeathEffect", count);
    // A key stored twice resolves to its last entry, as the library's lookups do.
    for (const auto& entry : effectsLibrary.DeathEffects())
        if (!deathEffectsStacks.count(entry.Key))
            deathEffectsStacks.try_emplace(entry.Key, effectsLibrary.DeathEffects().Get(entry.Key),
                                           parent, count);
    for (const auto& entry : effectsLibrary.VisualEffects())
        if (!effectsCollections.count(entry.Key))
            effectsCollections.try_emplace(entry.Key, effectsLibrary.VisualEffects().Get(entry.Key),
                                           parent, count);
}

ParticleSystem* VisualEffectsService::Take(ParticlesCollection& collection, bool hasLifeTime) {
    return collection.GetInactiveParticle(hasLifeTime, lifeToken);
}

ParticleSystem* VisualEffectsService::GetCharacterDeathEffect(Characters::DeathType::Type type) {
    auto it = deathEffectsStacks.find(type);
    if (it == deathEffectsStacks.end()) {
        engine::Debug::LogError(SafeStringFormat("Not found death effect {0} in library!", type));
        return nullptr;
    }
    return Take(it->second, true);
}

// Untimed: the slot stays taken until the effect is passed to UnattachConclusionActiveEffect,
// which ignores null.
ParticleSystem* VisualEffectsService::GetCharacterConsciousEffect() {
    return Take(*consciousStack, false);
}

void VisualEffectsService::UnattachConclusionActiveEffect(ParticleSystem* activeEffect) {
    consciousStack->DisableParticle(activeEffect);
}

ParticleSystem* VisualEffectsService::GetCharacterHealthGenerationEffect() {
    return Take(*healthGenerationStack, false);
}

void VisualEffectsService::UnattachHealthGenerationActiveEffect(ParticleSystem* activeEffect) {
    healthGenerationStack->DisableParticle(activeEffect);
}

ParticleSystem* VisualEffectsService::GetPunchEffect() {
    return Take(*punchStack, true);
}

ParticleSystem* VisualEffectsService::GetLastPunchEffect() {
    return Take(*lastPunchStack, true);
}

ParticleSystem* VisualEffectsService::GetReviveEffect() {
    return Take(*reviveStack, true);
}

ParticleSystem* VisualEffectsService::GetDeathSmokeEffect() {
    return Take(*smokeDeathEffectStack, true);
}

ParticleSystem* VisualEffectsService::GetItemWaitingEffect() {
    return Take(*weaponWaitingCollection, false);
}

// With hasLifeTime the timer brings the effect back; without it the caller must pass it to
// ReturnVisualEffect. Null means that the type has no pool or that no slot is free.
ParticleSystem* VisualEffectsService::GetVisualEffect(VisualEffectType visualEffectType,
                                                      bool hasLifeTime) {
    auto it = effectsCollections.find(visualEffectType);
    if (it == effectsCollections.end()) {
        engine::Debug::LogError(SafeStringFormat("Not found effect {0}", visualEffectType));
        return nullptr;
    }
    return Take(it->second, hasLifeTime);
}

// For a type without a pool the particle is left as it is, still active and attached, so pass the
// type it was requested with.
void VisualEffectsService::ReturnVisualEffect(VisualEffectType visualEffectType,
                                              ParticleSystem* particle) {
    auto it = effectsCollections.find(visualEffectType);
    if (it == effectsCollections.end()) {
        engine::Debug::LogError(SafeStringFormat("Not found effect {0}", visualEffectType));
        return;
    }
    it->second.DisableParticle(particle);
}

void VisualEffectsService::ReturnWeaponWaitingEffect(ParticleSystem* particle) {
    weaponWaitingCollection->DisableParticle(particle);
}

}  // namespace Brawnex
