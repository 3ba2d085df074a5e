#pragma once
// Balances and transactions of the four currencies. Rewards, shop purchases,
// roulettes, upgrades and the screens call it. A pair is (currency, amount); a
// triple adds the maximum the balance may reach. `None` in a pair or a query
// is logged and skipped (or answered with 0 / null).

#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "services/economy/CurrencyType.h"
#include "services/economy/ICurrency.h"

namespace Brawnex::Currency {

using CurrencyValue = std::pair<CurrencyType, float>;
using CurrencyValueWithMax = std::tuple<CurrencyType, float, float>;

class ICurrencyService {
public:
    virtual ~ICurrencyService() = default;

    /// Raised with the currency whose balance was added to, subtracted from or set.
    virtual engine::Event<CurrencyType>& OnCurrencyValueChange() = 0;

    /// The amounts added or subtracted this session (subtractions as positive amounts).
    virtual const std::vector<float>& GetAllTransactions(CurrencyType type) const = 0;
    /// The last amount registered for the type; 0 when none.
    virtual float GetLastTransaction(CurrencyType type) const = 0;

    virtual void AddCurrencyValue(const std::vector<CurrencyValue>& values) = 0;
    /// Adds each amount; the result is capped at the triple's maximum.
    virtual void AddCurrencyValue(const std::vector<CurrencyValueWithMax>& values) = 0;
    /// Subtracts each amount; the balance stops at 0.
    virtual void SubtractCurrencyValue(const std::vector<CurrencyValue>& values) = 0;
    /// Adds each record's value to the balance of its type.
    virtual void AddCurrency(const std::vector<const ICurrency*>& currencies) = 0;
    virtual void SubtractCurrency(const std::vector<const ICurrency*>& currencies) = 0;
    /// All or nothing: false, with nothing changed, when any record is unaffordable.
    virtual bool TrySubtractCurrency(const std::vector<const ICurrency*>& currencies) = 0;
    /// Sets each balance; registers no transaction.
    virtual void SetCurrencyValue(const std::vector<CurrencyValue>& values) = 0;
    /// All or nothing: false, with nothing changed, when any amount is unaffordable.
    virtual bool TrySubtractCurrencyValue(const std::vector<CurrencyValue>& values) = 0;

    virtual float GetCurrencyValue(CurrencyType type) const = 0;
    virtual float GetCurrencyValueMax(CurrencyType type) const = 0;
    /// The holder itself; null for `None`.
    virtual ICurrency* GetCurrency(CurrencyType type) = 0;
    /// amount <= balance.
    virtual bool IsEnoughCurrency(CurrencyType type, float amount) const = 0;
};

}  // namespace Brawnex::Currency
