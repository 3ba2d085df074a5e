#pragma once
// The laboratory's AI activity settings: how a fighter under the giant power
// takes to hunting.

#include "ai/locations/AiCharacterLocationActivityStateSettings.h"

namespace Brawnex::Characters {

struct AiCharacterLaboratoryActivityStateSettings : AiCharacterLocationActivityStateSettings {
    template <class V>
    void Fields(V& v) {
        AiCharacterLocationActivityStateSettings::Fields(v);
        v("DelayBeforeAttackEnemy", DelayBeforeAttackEnemy);
        v("RuntimeStateOverrideTryTimeCooldown", RuntimeStateOverrideTryTimeCooldown);
        v("SelectionStateOverrideProbability", SelectionStateOverrideProbability);
        v("FightStateOverrideProbability", FightStateOverrideProbability);
        v("WeaponPickupStateOverrideProbability", WeaponPickupStateOverrideProbability);
    }

    /// Seconds (unscaled) after the power starts before the hunt may begin.
    float DelayBeforeAttackEnemy = 0.5f;
    /// Least game time between two weapon pick-up hook draws (s).
    float RuntimeStateOverrideTryTimeCooldown = 2.0f;
    /// Chance (0-1) per target selection of taking to the hunt.
    float SelectionStateOverrideProbability = 0.5f;
    /// Carried; nothing reads it.
    float FightStateOverrideProbability = 0.0f;
    /// Chance (0-1) per draw of leaving a weapon pick-up for the hunt.
    float WeaponPickupStateOverrideProbability = 0.5f;
};

}  // namespace Brawnex::Characters
