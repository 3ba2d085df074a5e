#pragma once
// Draws the reward of a roulette spin. The roulette window calls it when a
// spin starts.

#include <memory>

#include "services/economy/RouletteType.h"
#include "services/roulette/RouletteReward.h"

namespace Brawnex::Roulette {

class IRouletteRewardGenerationController {
public:
    virtual ~IRouletteRewardGenerationController() = default;
    /// The authored reward object itself (not a copy); null when the roulette
    /// has no rewards (logged) or its drawn collection holds none of weight above 0.
    virtual std::shared_ptr<RouletteReward> GenerateReward(RouletteType rouletteType) = 0;
};

}  // namespace Brawnex::Roulette
