#pragma once
// Draws a spin's reward in two weighted steps from the engine's shared random
// generator: a collection of the roulette's batch by its weight, then a reward
// of that collection by its Probability. Each step first makes
// LOOPS_FOR_HOT_RANDOM draws it throws away.

#include <memory>

#include "engine/di/Inject.h"
#include "services/roulette/IRouletteRewardGenerationController.h"
#include "services/roulette/RouletteScriptableInstaller.h"

namespace Brawnex::Roulette {

class RouletteRewardGenerationController final : public IRouletteRewardGenerationController {
public:
    static constexpr int LOOPS_FOR_HOT_RANDOM = 100;

    using Inject =
        engine::InjectCtor<std::shared_ptr<RouletteScriptableInstaller::RewardDictionary>>;
    explicit RouletteRewardGenerationController(
        std::shared_ptr<RouletteScriptableInstaller::RewardDictionary> rewards);

    std::shared_ptr<RouletteReward> GenerateReward(RouletteType rouletteType) override;

private:
    std::shared_ptr<RouletteScriptableInstaller::RewardDictionary> rewards;
};

}  // namespace Brawnex::Roulette
