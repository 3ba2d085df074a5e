#pragma once
// Grants a skin reward: draws a skin of the reward's group, uniformly among
// those not excluded, and opens it; a skin owned already pays the reward's
// payback currency instead. A group that is missing, empty or wholly excluded
// is logged and pays the payback, so the spin still gives something.

#include "engine/di/Inject.h"
#include "services/economy/ICurrencyService.h"
#include "services/roulette/IRouletteRewardHandler.h"
#include "services/roulette/SkinReward.h"
#include "services/wardrobe/IWardrobeService.h"

namespace Brawnex::Roulette {

class SkinRouletteRewardHandler final : public IRouletteRewardHandler<SkinReward> {
public:
    using Wardrobe = Services::Wardrobe::IWardrobeService<Services::Wardrobe::SkinData>;
    using Inject = engine::InjectCtor<Wardrobe&, Currency::ICurrencyService&>;
    SkinRouletteRewardHandler(Wardrobe& wardrobeService,
                              Currency::ICurrencyService& currencyService)
        : wardrobeService(wardrobeService), currencyService(currencyService) {}

    void HandleReward(SkinReward& reward) override;

private:
    void PayBack(const SkinReward& reward);

    Wardrobe& wardrobeService;
    Currency::ICurrencyService& currencyService;
};

}  // namespace Brawnex::Roulette
