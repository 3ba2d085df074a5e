// The two kinds of reel icon.

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"
#include "services/roulette/CurrencyReward.h"
#include "services/roulette/SkinReward.h"
#include "ui/screens/roulette/RouletteCurrencyRewardIconController.h"
#include "ui/screens/roulette/RouletteSkinRewardIconController.h"

namespace Brawnex::UI {

// The base call comes first, so RouletteReward() returns the new reward even when its kind is
// wrong and the text stays as it was.
void RouletteCurrencyRewardIconController::SetReward(
    std::shared_ptr<Roulette::RouletteReward> reward) {
    // Passes a copy of the pointer, not a move, because the cast below still reads reward.
    RouletteRewardIconController::SetReward(reward);
    auto* currency = dynamic_cast<Roulette::CurrencyReward*>(reward.get());
    // A null reward also ends here, since dynamic_cast of null gives null.
    if (!currency) {
        engine::Debug::LogError("Attempt to set not CurrencyReward to RouletteCurrencyRewardIconController");
        return;
    }
    if (engine::Text* text = currencyCountText.get())
        text->SetText(Module::General::SafeStringFormat(currencyTextTemplate,
                                                        currency->CurrencyValue()));
}

void RouletteSkinRewardIconController::SetReward(
    std::shared_ptr<Roulette::RouletteReward> reward) {
    RouletteRewardIconController::SetReward(reward);
    auto* skin = dynamic_cast<Roulette::SkinReward*>(reward.get());
    // On a wrong kind or null the image keeps its earlier sprite, while the base already holds the
    // new reward.
    if (!skin) {
        engine::Debug::LogError("Attempt to set not SkinReward to RouletteSkinRewardIconController");
        return;
    }
    if (engine::Image* image = skinImage.get()) image->SetSprite(skin->GeneratedSkinData().SkinAvatar());
}

}  // namespace Brawnex::UI
