#pragma once
// The popup of the common or the rare roulette, paid in a currency (gems):
// its buy button takes the price and opens the roulette window, which later
// returns to the store with this popup open; without the price it closes and
// the not-enough-gems popup opens.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/economy/CurrencyType.h"
#include "services/economy/RouletteType.h"
#include "services/economy/StoreButtonsDataInstaller.h"
#include "ui/screens/store/StoreRouletteInfoPopupController.h"

namespace Brawnex::Services::Analytics {
class StoreAnalyticsController;
}

namespace Brawnex::UI {

class StoreCurrencyRouletteInfoPopupController final : public StoreRouletteInfoPopupController {
public:
    using RouletteTable = StoreButtonsDataInstaller::RouletteTable;

    void Construct(engine::Optional<Services::Analytics::IAnalyticsService> analyticsService,
                   engine::Optional<RouletteTable> storeRouletteDatas);
    static constexpr auto InjectMethods =
        std::tuple{&PopupWindowController::Construct, &StoreRouletteInfoPopupController::ConstructAdded,
                   &StoreCurrencyRouletteInfoPopupController::Construct};

    /// The base step, the buy button, the cost text.
    void Initialize() override;
    void SetButtonsStatus(bool isInteractable) override;
    void PlayRoulette() override;
    /// The roulette's gems cost in the store's table (0 when missing).
    int Cost() const;

    template <class V>
    void Fields(V& v) {
        StoreRouletteInfoPopupController::Fields(v);
        v("buyRoulette", buyRoulette);
        v("costCurrencyType", costCurrencyType);
        v("rouletteType", rouletteType);
        v("costText", costText);
        v("costTextKey", costTextKey);
    }

    engine::Ref<engine::Button> buyRoulette;
    Currency::CurrencyType costCurrencyType = Currency::CurrencyType::Gems;
    Roulette::RouletteType rouletteType = Roulette::RouletteType::Common;
    engine::Ref<engine::Text> costText;
    std::string costTextKey = "{0}";

private:
    std::shared_ptr<RouletteTable> storeRouletteDatas;
    Services::Analytics::StoreAnalyticsController* storeAnalyticsController = nullptr;
};

}  // namespace Brawnex::UI
