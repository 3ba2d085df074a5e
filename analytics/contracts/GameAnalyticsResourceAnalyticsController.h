#pragma once
// The resource-event analytics controller as the battle results, the
// roulette and the store use it. The
// analytics layer implements it and answers
// GetAnalyticsController<GameAnalyticsResourceAnalyticsController>() with its
// implementation.

#include "analytics/contracts/IAnalyticsService.h"
#include "services/economy/CurrencyType.h"

namespace Brawnex::Services::Analytics {

class GameAnalyticsResourceAnalyticsController : public virtual IAnalyticsController {
public:
    static constexpr const char* WIN_IN_BATTLE_ITEM_TYPE = "winInBattle";
    static constexpr const char* MULTIPLIED_ITEM_ID = "rewGetCoinX3";
    static constexpr const char* SINGLE_ITEM_ID = "getCoin";

    /// A resource event of flow Source in Coins for `amount`, item type
    /// "winInBattle", item id "rewGetCoinX3" when multiplied, else "getCoin".
    virtual void SendEventWinInBattlePurchase(bool isMultiply, int amount) = 0;
    /// A resource event of flow Source for a currency prize of the free
    /// roulette, paid by an ad or free.
    virtual void SendEventFreeRoulettePurchase(bool isAd, Currency::CurrencyType type,
                                               int amount) = 0;
    /// A resource event of flow Source for a currency prize of a roulette paid in gems.
    virtual void SendEventRouletteByGemsPurchase(Currency::CurrencyType type, int amount) = 0;
    /// A resource event of flow Source for a store pack's currency and amount.
    virtual void SendEventStorePackPurchase(Currency::CurrencyType type, int amount) = 0;
    /// A resource event of flow Sink for what a coins pack cost.
    virtual void SendEventStorePackLost(Currency::CurrencyType type, int amount) = 0;
    /// A resource event of flow Sink for the ticket that paid a free-roulette spin.
    virtual void SendEventFreeRouletteLost(Currency::CurrencyType type, int amount) = 0;
    /// A resource event of flow Sink for what a common or rare roulette cost.
    virtual void SendEventRouletteByGemsLost(Currency::CurrencyType type, int amount) = 0;
    /// A resource event of flow Source for a coins, gems or tickets league reward.
    virtual void SendEventLeagueRewardPurchase(Currency::CurrencyType /*type*/, int /*amount*/) {}
};

}  // namespace Brawnex::Services::Analytics
