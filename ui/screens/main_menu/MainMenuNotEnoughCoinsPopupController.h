#pragma once
// The main menu's "not enough coins" popup: it offers the coins a price lacks
// for gems (gemsToCoinsMultiplier coins per gem, the price truncated). Its
// accept button pays the gems and flies the coins into the menu's coins
// counter, or, short of gems, opens the "not enough gems" popup.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "services/economy/ICurrencyService.h"
#include "ui/screens/main_menu/NotEnoughCurrencyPopupController.h"

namespace Brawnex::UI {

class MainMenuNotEnoughCoinsPopupController final : public NotEnoughCurrencyPopupController {
public:
    void ConstructCurrencyService(Currency::ICurrencyService& currencyService);
    static constexpr auto InjectMethods =
        std::tuple{&PopupWindowController::Construct,
                   &MainMenuNotEnoughCoinsPopupController::ConstructCurrencyService};

    /// The base step, then the two texts.
    void Initialize() override;
    /// The coins offered and their price in gems.
    void SetNeededCoinsCount(int coinsCount);
    void OnAcceptButtonClick() override;

    int GemsCost() const { return gemsCost; }
    int CoinsCount() const { return coinsCount; }

    template <class V>
    void Fields(V& v) {
        NotEnoughCurrencyPopupController::Fields(v);
        v("gemsToCoinsMultiplier", gemsToCoinsMultiplier);
        v("coinsText", coinsText);
        v("costText", costText);
        v("costTextTemplate", costTextTemplate);
    }

    /// Coins per gem.
    float gemsToCoinsMultiplier = 10;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> costText;
    /// One placeholder for the price in gems.
    std::string costTextTemplate = "{0}";

private:
    void UpdateTexts();

    Currency::ICurrencyService* currencyService = nullptr;
    int gemsCost = 0;
    int coinsCount = 0;
};

}  // namespace Brawnex::UI
