#pragma once
// Hit tuning of a weapon, or of a fighter's hands or body: the damage
// dealers read the multipliers and the throw bands; a weapon reads whether
// it breaks and after how many landed hits.

#include <vector>

#include "world/contracts/items/ItemThrowDamageMultiplierData.h"

namespace Brawnex {

struct ItemGameplayParametersData {
    ItemGameplayParametersData() = default;
    /// Each argument that is not 0 replaces its field; a 0 keeps the default.
    explicit ItemGameplayParametersData(float damageMultiplier, float maxVelocityImpulse = 0,
                                        float velocityImpulseMultiplier = 0,
                                        float minimalRotationSpeed = 0, float minimalVelocity = 0) {
        if (damageMultiplier != 0) this->damageMultiplier = damageMultiplier;
        if (maxVelocityImpulse != 0) this->maxVelocityImpulse = maxVelocityImpulse;
        if (velocityImpulseMultiplier != 0)
            this->velocityImpulseMultiplier = velocityImpulseMultiplier;
        if (minimalRotationSpeed != 0) this->minimalRotationSpeed = minimalRotationSpeed;
        if (minimalVelocity != 0) this->minimalVelocity = minimalVelocity;
    }

    /// Multiplies the damage of a hit dealt with the weapon.
    float damageMultiplier = 3;
    /// The throw multiplier when no band applies.
    float defaultThrowDamageMultiplier = 2;
    std::vector<ItemThrowDamageMultiplierData> throwDamageMultipliers;
    // Carried in the record; nothing reads them.
    float maxVelocityImpulse = 0;
    float minimalRotationSpeed = 0;
    float minimalVelocity = 0;
    /// Scales the impulse a hit gives.
    float velocityImpulseMultiplier = 0;
    /// The weapon counts its landed hits and breaks after `attackCounterToBreak`.
    bool canWeaponBreak = false;
    int attackCounterToBreak = 0;

    template <class V>
    void Fields(V& v) {
        v("damageMultiplier", damageMultiplier);
        v("defaultThrowDamageMultiplier", defaultThrowDamageMultiplier);
        v("throwDamageMultipliers", throwDamageMultipliers);
        v("maxVelocityImpulse", maxVelocityImpulse);
        v("minimalRotationSpeed", minimalRotationSpeed);
        v("minimalVelocity", minimalVelocity);
        v("velocityImpulseMultiplier", velocityImpulseMultiplier);
        v("canWeaponBreak", canWeaponBreak);
        v("attackCounterToBreak", attackCounterToBreak);
    }
};

}  // namespace Brawnex
