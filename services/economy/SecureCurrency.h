#pragma once
// One currency's balance, saved by the currency service under "Currency_{0}"
// whenever it changes. The balance never goes below 0; ValueMax remembers the
// highest balance held. Callers also build holders as plain amounts (a reward
// of 25 coins) for AddCurrency / TrySubtractCurrency.

#include <string>

#include "services/economy/ICurrency.h"

namespace Brawnex::Currency {

class SecureCurrency : public ICurrency {
public:
    SecureCurrency() = default;
    explicit SecureCurrency(CurrencyType type) : currencyType(type) {}
    /// The maximum starts at |value|, then the value is assigned as by SetValue.
    SecureCurrency(CurrencyType type, float value);

    float Value() const override { return value; }
    /// Stores `value` clamped to [0, largest float] and raises OnCurrencyChanged
    /// with the stored value; a value that is not a number is refused.
    void SetValue(float value) override;
    float ValueMax() const override { return valueMax; }
    CurrencyType GetCurrencyType() const override { return currencyType; }
    engine::Event<float>& OnCurrencyChanged() override { return onCurrencyChanged; }

    /// Why saved values cannot be a balance (below 0, above the highest balance
    /// held); empty when they can.
    std::string OutOfRange() const;

    template <class V>
    void Fields(V& v) {
        v("currencyType", currencyType);
        v("value", value);
        v("valueMax", valueMax);
    }

private:
    CurrencyType currencyType = CurrencyType::None;
    float value = 0;
    float valueMax = 0;
    engine::Event<float> onCurrencyChanged;
};

}  // namespace Brawnex::Currency
