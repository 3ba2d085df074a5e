#pragma once
// Hit tuning of a weapon, or of a fighter's hands or body: read by the damage
// dealers.

#include <vector>

#include "world/contracts/items/ItemThrowDamageMultiplierData.h"

namespace Brawnex {

struct ItemGameplayParametersData {
    float damageMultiplier = 3;
    float defaultThrowDamageMultiplier = 2;
    std::vector<ItemThrowDamageMultiplierData> throwDamageMultipliers;
    float velocityImpulseMultiplier = 0;

    template <class V>
    void Fields(V& v) {
        v("damageMultiplier", damageMultiplier);
        v("defaultThrowDamageMultiplier", defaultThrowDamageMultiplier);
        v("throwDamageMultipliers", throwDamageMultipliers);
        v("velocityImpulseMultiplier", velocityImpulseMultiplier);
    }
};

}  // namespace Brawnex
