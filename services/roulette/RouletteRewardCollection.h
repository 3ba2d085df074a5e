#pragma once
// A group of roulette rewards, one of which a spin gives (weighted by each
// reward's Probability).

#include <memory>
#include <string>
#include <vector>

#include "services/roulette/RouletteReward.h"

namespace Brawnex::Roulette {

class RouletteRewardCollection {
public:
    const std::vector<std::shared_ptr<RouletteReward>>& Rewards() const { return rewards; }
    void SetRewards(std::vector<std::shared_ptr<RouletteReward>> value) {
        rewards = std::move(value);
    }

    std::string ToString() const { return "RouletteRewardCollection"; }

    template <class V>
    void Fields(V& v) {
        v("Rewards", rewards);
    }

private:
    std::vector<std::shared_ptr<RouletteReward>> rewards;
};

}  // namespace Brawnex::Roulette
