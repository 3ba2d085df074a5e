#pragma once
// The store's analytics controller as the store screens use it: the store
// opened, coins bought with gems, a roulette spin started. The analytics
// layer implements it and answers
// GetAnalyticsController<StoreAnalyticsController>() with its implementation.

#include "analytics/contracts/IAnalyticsService.h"
#include "services/economy/RouletteType.h"

namespace Brawnex::Services::Analytics {

class StoreAnalyticsController : public virtual IAnalyticsController {
public:
    /// The store window opened.
    virtual void SendEventShopOpen() = 0;
    /// A coins pack bought with gems, with the coins received.
    virtual void SendEventCoinsConverting(int coins) = 0;
    /// A roulette spin started; `rewarded` when a ticket or an ad paid a free spin.
    virtual void SendEventRoulette(Roulette::RouletteType type, bool rewarded) = 0;
};

}  // namespace Brawnex::Services::Analytics
