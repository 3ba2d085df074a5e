/*
 * Declares the handler bound for CurrencyReward. It borrows the currency service by reference and
 * holds no other state, so the service must outlive it.
 */
#pragma once
// Grants a currency reward: adds its amount through the currency service.

#include "engine/di/Inject.h"
#include "services/economy/ICurrencyService.h"
#include "services/roulette/CurrencyReward.h"
#include "services/roulette/IRouletteRewardHandler.h"

namespace Brawnex::Roulette {

class CurrencyRouletteRewardHandler final : public IRouletteRewardHandler<CurrencyReward> {
public:
    using Inject = engine::InjectCtor<Currency::ICurrencyService&>;
    // Takes the same type that Inject names; the two lists have to change together.
    explicit CurrencyRouletteRewardHandler(Currency::ICurrencyService& currencyService)
        : currencyService(currencyService) {}

    void HandleReward(CurrencyReward& reward) override;

private:
    Currency::ICurrencyService& currencyService;
};

}  // namespace Brawnex::Roulette
