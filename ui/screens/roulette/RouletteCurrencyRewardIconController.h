#pragma once
// A reel icon of a currency reward: its amount written into the template
// text ("{0}").

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/screens/roulette/RouletteRewardIconController.h"

namespace Brawnex::UI {

class RouletteCurrencyRewardIconController : public RouletteRewardIconController {
public:
    /// Stores the reward; a currency reward also sets the amount text, any
    /// other kind logs an error.
    void SetReward(std::shared_ptr<Roulette::RouletteReward> reward) override;

    template <class V>
    void Fields(V& v) {
        RouletteRewardIconController::Fields(v);
        v("currencyTextTemplate", currencyTextTemplate);
        v("currencyCountText", currencyCountText);
    }

    std::string currencyTextTemplate = "{0}";
    engine::Ref<engine::Text> currencyCountText;
};

}  // namespace Brawnex::UI
