#pragma once
// One throw-damage band: the damage multiplier for a throw power (0..1)
// between the two bounds, both inclusive.

namespace Brawnex {

struct ItemThrowDamageMultiplierData {
    float damageMultiplier = 0;
    float minimalNeededPercent = 0;
    float maximumNeededPercent = 0;

    template <class V>
    void Fields(V& v) {
        v("damageMultiplier", damageMultiplier);
        v("minimalNeededPercent", minimalNeededPercent);
        v("maximumNeededPercent", maximumNeededPercent);
    }
};

}  // namespace Brawnex
