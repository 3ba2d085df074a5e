/*
 * Reads a place's reward from the league's rows, returning 0 when the table is empty.
 */
#include "services/battle/BattleRewardScoreInfo.h"

#include <algorithm>

namespace Brawnex {

int BattleRewardScoreInfo::GetCurrencyByPlace(int place, Currency::CurrencyType currency) const {
    if (currenciesForPlaces.empty()) return 0;
    const int last = static_cast<int>(currenciesForPlaces.size()) - 1;
    // With three rows, place 5 gives 4 and is clamped to 2; the empty check keeps the upper bound
    // from being -1.
    const int index = std::clamp(place - 1, 0, last);
    int amount = 0;
    currenciesForPlaces[static_cast<size_t>(index)].TryGetValue(currency, amount);
    return amount;
}

}  // namespace Brawnex
