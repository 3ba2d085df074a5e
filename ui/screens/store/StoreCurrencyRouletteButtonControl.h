#pragma once
// The store button of the common or the rare roulette: its price from the
// store's table; opening it without the gems opens the not-enough-gems
// popup instead of the roulette's popup.

#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "services/economy/RouletteType.h"
#include "services/economy/StoreButtonsDataInstaller.h"
#include "ui/screens/store/StoreRouletteButtonControl.h"

namespace Brawnex::UI {

class StoreCurrencyRouletteButtonControl final : public StoreRouletteButtonControl {
public:
    using RouletteTable = StoreButtonsDataInstaller::RouletteTable;

    void ConstructPrices(engine::Optional<RouletteTable> storeRouletteDatas);
    static constexpr auto InjectMethods =
        std::tuple{&StoreRouletteButtonControl::Construct,
                   &StoreCurrencyRouletteButtonControl::ConstructPrices};

    /// The base wiring, the cost and its text.
    void Initialize() override;
    void OnOpenRoulettePopupButtonClick() override;
    void OnOpenInfoPopupButtonClick() override;
    int CurrencyCost() const { return currencyCost; }

    template <class V>
    void Fields(V& v) {
        StoreRouletteButtonControl::Fields(v);
        v("storeRouletteType", storeRouletteType);
        v("costText", costText);
        v("costTextTemplate", costTextTemplate);
    }

    Roulette::RouletteType storeRouletteType = Roulette::RouletteType::Common;
    engine::Ref<engine::Text> costText;
    std::string costTextTemplate = "{0}";

private:
    int currencyCost = 0;
    std::shared_ptr<RouletteTable> storeRouletteDatas;
};

}  // namespace Brawnex::UI
