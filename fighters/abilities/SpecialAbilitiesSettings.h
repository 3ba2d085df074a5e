#pragma once
// The special abilities' tuning, bound from the game settings asset
// (settings/GameSettingsInstaller.json, "specialAbilitiesSettings"). Read by
// the giant power and the giant attack.

#include <string>

namespace Brawnex::Characters {

struct SpecialAbilitiesSettings {
    struct HulkSpecialAbilitySettings {
        /// Uniform scale of the giant's main body (1 is the normal size).
        float HulkScale() const { return hulkScale; }
        /// Seconds the giant lasts once grown.
        float EffectDuration() const { return effectDuration; }
        /// Seconds of the grow and of the shrink tween.
        float ActivationDuration() const { return activationDuration; }
        float DeactivationDuration() const { return deactivationDuration; }
        /// Seconds before growing and before shrinking.
        float ActivationDelay() const { return activationDelay; }
        float DeactivationDelay() const { return deactivationDelay; }
        /// Multiplies the giant's punch damage.
        float DamageMultiplier() const { return damageMultiplier; }
        /// Kept by the giant attack; nothing reads it yet.
        float ImpulseMultiplier() const { return impulseMultiplier; }
        /// Float property of the skin material, 0 normally and 1 for a giant.
        const std::string& MaterialPropertyName() const { return materialPropertyName; }

        float hulkScale = 1;
        float effectDuration = 0;
        float activationDuration = 0;
        float deactivationDuration = 0;
        float activationDelay = 0;
        float deactivationDelay = 0;
        float damageMultiplier = 1;
        float impulseMultiplier = 1;
        std::string materialPropertyName;

        template <class V>
        void Fields(V& v) {
            v("HulkScale", hulkScale);
            v("EffectDuration", effectDuration);
            v("ActivationDuration", activationDuration);
            v("DeactivationDuration", deactivationDuration);
            v("ActivationDelay", activationDelay);
            v("DeactivationDelay", deactivationDelay);
            v("DamageMultiplier", damageMultiplier);
            v("ImpulseMultiplier", impulseMultiplier);
            v("MaterialPropertyName", materialPropertyName);
        }
    };

    const HulkSpecialAbilitySettings& HulkSpecialAbility() const { return hulkSpecialAbility; }

    HulkSpecialAbilitySettings hulkSpecialAbility;

    template <class V>
    void Fields(V& v) {
        v("HulkSpecialAbility", hulkSpecialAbility);
    }
};

}  // namespace Brawnex::Characters
