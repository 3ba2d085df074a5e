/*
 * Pairs a currency with a whole-number amount on top of the common reward data, and is read by the
 * currency reward handler when the reward is paid.
 */
#pragma once
// A roulette reward of an amount of one currency.

#include <cstdint>
#include <string>

#include "services/roulette/RouletteReward.h"

namespace Brawnex::Roulette {

class CurrencyReward : public RouletteReward {
public:
    Currency::CurrencyType CurrencyType() const { return currencyType; }
    void SetCurrencyType(Currency::CurrencyType value) { currencyType = value; }
    int32_t CurrencyValue() const { return currencyValue; }
    void SetCurrencyValue(int32_t value) { currencyValue = value; }

    std::string ToString() const override { return "CurrencyReward"; }

    template <class V>
    void Fields(V& v) {
        // The base's fields are visited first, so they precede the two added here.
        RouletteReward::Fields(v);
        v("CurrencyType", currencyType);
        v("CurrencyValue", currencyValue);
    }

private:
    // Until loaded or set, a reward is worth 0 of no currency.
    Currency::CurrencyType currencyType = Currency::CurrencyType::None;
    int32_t currencyValue = 0;
};

}  // namespace Brawnex::Roulette
