#pragma once
// One currency's balance holder, as the currency service and its callers see
// it. Assigning the value raises OnCurrencyChanged with the value stored.

#include "engine/core/Event.h"
#include "services/economy/CurrencyType.h"

namespace Brawnex::Currency {

class ICurrency {
public:
    virtual ~ICurrency() = default;
    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;
    /// The highest balance ever held.
    virtual float ValueMax() const = 0;
    virtual CurrencyType GetCurrencyType() const = 0;
    virtual engine::Event<float>& OnCurrencyChanged() = 0;
};

}  // namespace Brawnex::Currency
