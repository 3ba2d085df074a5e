#pragma once
// One reward a roulette spin can give, authored in the roulette settings by
// reference ("$type"), so a collection holds currency and skin rewards alike.
// The generation controller draws it; the window hands it to the handler of
// its class; previews and reel icons read it.

#include <cstdint>
#include <string>

#include "services/economy/CurrencyType.h"
#include "services/roulette/RouletteRewardType.h"

namespace Brawnex::Roulette {

class RouletteReward {
public:
    virtual ~RouletteReward() = default;

    Roulette::RouletteRewardType RouletteRewardType() const { return rouletteRewardType; }
    void SetRouletteRewardType(Roulette::RouletteRewardType value) { rouletteRewardType = value; }
    /// The weight inside its collection, authored between 0 and 1.
    float Probability() const { return probability; }
    void SetProbability(float value) { probability = value; }
    /// Paid instead when a drawn skin is owned already.
    Currency::CurrencyType CurrencyPaybackType() const { return currencyPaybackType; }
    void SetCurrencyPaybackType(Currency::CurrencyType value) { currencyPaybackType = value; }
    int32_t CurrencyPaybackValue() const { return currencyPaybackValue; }
    void SetCurrencyPaybackValue(int32_t value) { currencyPaybackValue = value; }

    /// The class name, for log lines.
    virtual std::string ToString() const { return "RouletteReward"; }

    template <class V>
    void Fields(V& v) {
        v("RouletteRewardType", rouletteRewardType);
        v("Probability", probability);
        v("CurrencyPaybackType", currencyPaybackType);
        v("CurrencyPaybackValue", currencyPaybackValue);
    }

private:
    Roulette::RouletteRewardType rouletteRewardType = Roulette::RouletteRewardType::None;
    float probability = 0.0f;
    Currency::CurrencyType currencyPaybackType = Currency::CurrencyType::None;
    int32_t currencyPaybackValue = 0;
};

}  // namespace Brawnex::Roulette
