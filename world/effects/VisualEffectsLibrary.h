/*
 * Holds the templates and pool sizes as plain data, filled from stored settings through Fields.
 * VisualEffectsService reads them through the accessors in its constructor and builds its pools
 * there, so a size changed afterwards does not resize a pool. A new single effect needs a field,
 * an accessor, a line in Fields and a pool in the service.
 */
#pragma once
// The particle effect templates the effect pools are made from, and the pool
// sizes (settings/VisualEffectsLibrary.json). Each template is a prefab
// whose root carries the ParticleSystem.

#include "engine/assets/SettingsAsset.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/RefCodec.h"
#include "fighters/contracts/components/DeathType.h"
#include "library/containers/SerializableDictionary.h"
#include "world/contracts/effects/VisualEffectType.h"

namespace Brawnex {

class VisualEffectsLibrary : public engine::SettingsAsset {
public:
    using Template = engine::Ref<engine::ParticleSystem>;
    using DeathEffectTable =
        Module::General::SerializableDictionary<Characters::DeathType::Type, Template>;
    using EffectTable = Module::General::SerializableDictionary<VisualEffectType, Template>;

    // Each distinct key gets its own pool of the default size. With 4 death types and a default
    // count of 3, the service makes 12 instances up front.
    DeathEffectTable deathEffects;
    Template smokeDeathEffect;
    Template punchEffect;
    Template lastPunchEffect;
    // Lent without a timer, like the health generation and weapon waiting effects, so its user has
    // to hand it back.
    Template consciousEffect;
    Template healthGenerationEffect;
    Template reviveEffect;
    Template weaponWaitingEffect;
    EffectTable effects;
    /// Instances per pool.
    int defaultEffectCountGenerate = 3;
    /// Instances of the punch pool.
    int manyEffectCountGenerate = 10;

    const DeathEffectTable& DeathEffects() const { return deathEffects; }
    const Template& SmokeDeathEffect() const { return smokeDeathEffect; }
    const Template& PunchEffect() const { return punchEffect; }
    const Template& LastPunchEffect() const { return lastPunchEffect; }
    const Template& ConsciousEffect() const { return consciousEffect; }
    const Template& HealthGenerationEffect() const { return healthGenerationEffect; }
    const Template& ReviveEffect() const { return reviveEffect; }
    const Template& WeaponWaitingEffect() const { return weaponWaitingEffect; }
    const EffectTable& VisualEffects() const { return effects; }
    int DefaultEffectCountGenerate() const { return defaultEffectCountGenerate; }
    int ManyEffectCountGenerate() const { return manyEffectCountGenerate; }

    template <class V>
    void Fields(V& v) {
        // The base class's fields go first. The strings are the keys of the stored settings, so
        // renaming one means changing the stored data with it.
        SettingsAsset::Fields(v);
        v("deathEffects", deathEffects);
        v("smokeDeathEffect", smokeDeathEffect);
        v("punchEffect", punchEffect);
        v("lastPunchEffect", lastPunchEffect);
        v("consciousEffect", consciousEffect);
        v("healthGenerationEffect", healthGenerationEffect);
        v("reviveEffect", reviveEffect);
        v("weaponWaitingEffect", weaponWaitingEffect);
        v("effects", effects);
        v("defaultEffectCountGenerate", defaultEffectCountGenerate);
        v("manyEffectCountGenerate", manyEffectCountGenerate);
    }
};

}  // namespace Brawnex
