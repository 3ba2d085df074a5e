#pragma once
// A store button paid with a game currency: a tap buys when the balance
// covers Cost (equal is enough), else it fails; the price text is
// costCurrencyKey filled with Cost.

#include <string>

#include "services/economy/CurrencyType.h"
#include "ui/screens/store/StoreButton.h"

namespace Brawnex::UI {

class StoreButtonCurrencyApply : public StoreButton {
public:
    /// The balance of applyCurrencyType covers Cost.
    bool IsCanBuyProduct() const override;
    /// The cost text, then the base step.
    void Initialize() override;
    void OnUpdateCostTexts() override;
    /// The purchase sound, then success or failure.
    void OnBuyProductButtonClick() override;
    virtual float Cost() const = 0;

    template <class V>
    void Fields(V& v) {
        StoreButton::Fields(v);
        v("applyCurrencyType", applyCurrencyType);
        v("costCurrencyKey", costCurrencyKey);
    }

    Currency::CurrencyType applyCurrencyType = Currency::CurrencyType::Gems;
    /// The price text's template, "{0}" filled with the cost.
    std::string costCurrencyKey = "{0}";
};

}  // namespace Brawnex::UI
