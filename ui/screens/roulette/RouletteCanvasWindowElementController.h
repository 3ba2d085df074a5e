#pragma once
// The roulette's spin: the roulette type and whether an ad paid for it, the
// reward drawn from the generator and granted at once through the reward
// handlers (a currency prize also reported to analytics), the reel started
// around it, and OnCompleteRouletteSpin raised once the reel stops. Made by
// the canvas service at start-up; the roulette window and its parts receive
// it. Main thread only.

#include <memory>

#include "analytics/contracts/GameAnalyticsResourceAnalyticsController.h"
#include "analytics/contracts/IAnalyticsService.h"
#include "engine/core/Event.h"
#include "engine/di/Optional.h"
#include "services/economy/RouletteType.h"
#include "services/roulette/CurrencyReward.h"
#include "services/roulette/IRouletteRewardGenerationController.h"
#include "services/roulette/IRouletteRewardHandler.h"
#include "services/roulette/RouletteScriptableInstaller.h"
#include "services/roulette/SkinReward.h"
#include "engine/core/Ref.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "ui/screens/roulette/RouletteRewardIconContainerControl.h"

namespace Brawnex::UI {

class RouletteCanvasWindowElementController : public CanvasWindowElementController {
public:
    using RouletteType = Roulette::RouletteType;
    using Rewards = Roulette::RouletteScriptableInstaller::RewardDictionary;

    using CurrencyHandler = Roulette::IRouletteRewardHandler<Roulette::CurrencyReward>;
    using SkinHandler = Roulette::IRouletteRewardHandler<Roulette::SkinReward>;

    /// Every service is optional, so that a scene composed without the
    /// roulettes (the windows' own tests) still builds its controllers;
    /// without a generator a spin draws nothing.
    void Construct(
        engine::Optional<Roulette::IRouletteRewardGenerationController> rouletteRewardGenerationController,
        engine::Optional<Rewards> rewards, engine::Optional<CurrencyHandler> currencyRewardHandler,
        engine::Optional<SkinHandler> skinRewardHandler,
        engine::Optional<Services::Analytics::IAnalyticsService> analyticsService);
    ~RouletteCanvasWindowElementController() override;

    /// Stored for the next spin; None logs and stores Free.
    void SetRouletteType(RouletteType rouletteType, bool isAd);
    /// Draws a reward of the current type and grants it at once.
    void GenerateReward();
    /// Grants `reward` through the handler of its kind; nothing for none.
    void HandleReward(const std::shared_ptr<Roulette::RouletteReward>& reward);
    /// Starts `reel` around the drawn reward; its stop raises OnCompleteRouletteSpin.
    void RefreshSkinList(RouletteRewardIconContainerControl& reel);

    engine::Event<>& OnCompleteRouletteSpin() { return onCompleteRouletteSpin; }
    RouletteType CurrentRouletteType() const { return rouletteType; }
    bool IsAd() const { return isAd; }
    const std::shared_ptr<Roulette::RouletteReward>& Reward() const { return reward; }

private:
    void Unsubscribe();

    engine::Event<> onCompleteRouletteSpin;
    engine::Ref<RouletteRewardIconContainerControl> rouletteRewardIconContainerControl;
    engine::EventHandle reelSubscription_;
    std::shared_ptr<Roulette::IRouletteRewardGenerationController> rouletteRewardGenerationController;
    RouletteType rouletteType = RouletteType::Free;
    bool isAd = false;
    std::shared_ptr<Roulette::RouletteReward> reward;
    std::shared_ptr<Rewards> rewards;
    std::shared_ptr<CurrencyHandler> currencyRewardHandler;
    std::shared_ptr<SkinHandler> skinRewardHandler;
    Services::Analytics::GameAnalyticsResourceAnalyticsController*
        gameAnalyticsResourceAnalyticsController = nullptr;
    std::shared_ptr<Services::Analytics::IAnalyticsService> analyticsService_;
};

}  // namespace Brawnex::UI
