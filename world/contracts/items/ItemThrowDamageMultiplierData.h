#pragma once
// One throw-damage band: the damage multiplier for a throw power (0..1)
// between the two bounds, both inclusive. A damage dealer holds a list of
// them and picks one with SelectThrowDamageMultiplier.

#include <vector>

namespace Brawnex {

struct ItemThrowDamageMultiplierData {
    float damageMultiplier = 2;
    float minimalNeededPercent = 0;
    float maximumNeededPercent = 0;

    bool Contains(float throwPower) const {
        return throwPower >= minimalNeededPercent && throwPower <= maximumNeededPercent;
    }

    template <class V>
    void Fields(V& v) {
        v("damageMultiplier", damageMultiplier);
        v("minimalNeededPercent", minimalNeededPercent);
        v("maximumNeededPercent", maximumNeededPercent);
    }
};

/// The multiplier of the first band, in list order, that contains
/// `throwPower`; `defaultMultiplier` when none does (or there are none).
inline float SelectThrowDamageMultiplier(const std::vector<ItemThrowDamageMultiplierData>& bands,
                                         float defaultMultiplier, float throwPower) {
    for (const auto& band : bands)
        if (band.Contains(throwPower)) return band.damageMultiplier;
    return defaultMultiplier;
}

}  // namespace Brawnex
