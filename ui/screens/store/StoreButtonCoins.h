#pragma once
// A coin pack: gems for coins at the price of its entry in the store's
// table. A purchase takes the gems and gives the coins through the currency
// service (which saves them), refreshes the store's gems counter, flies the
// coins into its coins counter and reports both sides to analytics; too few
// gems open the store's not-enough-gems popup.

#include <memory>

#include "engine/di/Optional.h"
#include "services/economy/StoreButtonsDataInstaller.h"
#include "ui/screens/store/StoreButtonCurrencyApply.h"

namespace Brawnex::Services::Analytics {
class StoreAnalyticsController;
}

namespace Brawnex::UI {

class StoreButtonCoins : public StoreButtonCurrencyApply {
public:
    using StoreCountsButton = StoreButtonsDataInstaller::StoreCountsButton;
    using StoreCoinsButtonData = StoreButtonsDataInstaller::StoreCoinsButtonData;
    using CoinsButtonsTable = StoreButtonsDataInstaller::CoinsButtonsTable;

    void ConstructCoins(engine::Optional<CoinsButtonsTable> storeCoinsButtonDatas);
    static constexpr auto InjectMethods =
        std::tuple{&StoreButton::Construct, &StoreButtonCoins::ConstructCoins};

    /// The coins text, then the currency button's step.
    void Initialize() override;
    void OnBuyProductSuccess() override;
    void OnBuyProductFailed() override;
    /// A pack missing from the table is logged and not sold.
    void OnBuyProductButtonClick() override;
    float Cost() const override;

    template <class V>
    void Fields(V& v) {
        StoreButtonCurrencyApply::Fields(v);
        v("rewardCountText", rewardCountText);
        v("storeCoinsButtonKey", storeCoinsButtonKey);
    }

    engine::Ref<engine::Text> rewardCountText;
    StoreCountsButton storeCoinsButtonKey = StoreCountsButton::None;

private:
    /// The pack's entry; null (logged) when the table lacks it.
    const StoreCoinsButtonData* Data() const;

    std::shared_ptr<CoinsButtonsTable> storeCoinsButtonDatas;
    Services::Analytics::StoreAnalyticsController* storeAnalytics_ = nullptr;
};

}  // namespace Brawnex::UI
