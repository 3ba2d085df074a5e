/*
 * Pays out a currency reward through the currency service.
 */
#include "services/roulette/CurrencyRouletteRewardHandler.h"

namespace Brawnex::Roulette {

void CurrencyRouletteRewardHandler::HandleReward(CurrencyReward& reward) {
    // The service takes a list of float amounts, so a reward of 50 becomes one entry of 50.0f.
    currencyService.AddCurrencyValue(std::vector<Currency::CurrencyValue>{
        {reward.CurrencyType(), static_cast<float>(reward.CurrencyValue())}});
}

}  // namespace Brawnex::Roulette
