#pragma once
// One league's battle rewards, a settings asset (settings/Rewards/*.json):
// the currencies for each place (element i for place i + 1) and per kill. The
// battle results and the place-result screen read it.

#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "library/containers/SerializableDictionary.h"
#include "services/economy/CurrencyType.h"

namespace Brawnex {

class BattleRewardScoreInfo : public engine::SettingsAsset {
public:
    using CurrencyAmounts = Module::General::SerializableDictionary<Currency::CurrencyType, int>;

    const std::vector<CurrencyAmounts>& CurrenciesForPlaces() const { return currenciesForPlaces; }
    const CurrencyAmounts& CurrenciesByKill() const { return currenciesByKill; }

    /// The amount of `currency` for `place`: a place below 1 reads the first
    /// row, a place past the table the last; 0 when the row has no entry.
    int GetCurrencyByPlace(int place, Currency::CurrencyType currency) const;

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("currenciesForPlaces", currenciesForPlaces);
        v("currenciesByKill", currenciesByKill);
    }

    std::vector<CurrencyAmounts> currenciesForPlaces;
    CurrencyAmounts currenciesByKill;
};

}  // namespace Brawnex
