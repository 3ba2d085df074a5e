/*
 * Runs one roulette spin from draw to finish. SetRouletteType comes first, GenerateReward then
 * draws and grants the prize, and RefreshSkinList starts the reel around that stored prize. The
 * reel therefore only reveals what is already granted, and its stop is passed on as this
 * controller's own event. One reel subscription is held at a time.
 */
#include "ui/screens/roulette/RouletteCanvasWindowElementController.h"

#include "engine/log/Debug.h"
#include "ui/screens/roulette/RouletteRewardIconContainerControl.h"

namespace Brawnex::UI {

namespace {
constexpr const char* kNoneTypeMessage = "Set roulette type <b>None</b>. Change on <b>Free</b>";
}

void RouletteCanvasWindowElementController::Construct(
    engine::Optional<Roulette::IRouletteRewardGenerationController> generation,
    engine::Optional<Rewards> rewardTables, engine::Optional<CurrencyHandler> currencyHandler,
    engine::Optional<SkinHandler> skinHandler,
    engine::Optional<Services::Analytics::IAnalyticsService> analytics) {
    rouletteRewardGenerationController = generation.Get();
    rewards = rewardTables.Get();
    currencyRewardHandler = currencyHandler.Get();
    skinRewardHandler = skinHandler.Get();
    analyticsService_ = analytics.Get();
    // The resource controller is a raw pointer obtained from the service, which this object keeps
    // a shared hold on; it stays null when there is no service.
    if (analyticsService_)
        gameAnalyticsResourceAnalyticsController =
            analyticsService_->GetAnalyticsController<
                Services::Analytics::GameAnalyticsResourceAnalyticsController>();
}

RouletteCanvasWindowElementController::~RouletteCanvasWindowElementController() { Unsubscribe(); }

// The type and the ad flag are stored together, because the analytics event for a free spin
// reports both.
void RouletteCanvasWindowElementController::SetRouletteType(RouletteType type, bool ad) {
    if (type == RouletteType::None) {
        engine::Debug::LogError(kNoneTypeMessage);
        type = RouletteType::Free;
    }
    rouletteType = type;
    isAd = ad;
}

void RouletteCanvasWindowElementController::GenerateReward() {
    if (rouletteType == RouletteType::None) {
        engine::Debug::LogError(kNoneTypeMessage);
        rouletteType = RouletteType::Free;
    }
    // Without a generator the reward is cleared, so the prize of an earlier spin is neither
    // granted again nor shown by the reel.
    reward = rouletteRewardGenerationController
                 ? rouletteRewardGenerationController->GenerateReward(rouletteType)
                 : nullptr;
    HandleReward(reward);
}

void RouletteCanvasWindowElementController::HandleReward(
    const std::shared_ptr<Roulette::RouletteReward>& drawn) {
    if (!drawn) return;
    // The kind is found by the reward's dynamic type; one that is neither currency nor skin is
    // left ungranted, without a log.
    if (auto* currency = dynamic_cast<Roulette::CurrencyReward*>(drawn.get())) {
        if (currencyRewardHandler) currencyRewardHandler->HandleReward(*currency);
        if (auto* resource = gameAnalyticsResourceAnalyticsController) {
            // Free sends the ad flag with the prize; every other type is reported as a gems spin,
            // which carries no such flag. The event is sent even when no currency handler is
            // present.
            if (rouletteType == RouletteType::Free)
                resource->SendEventFreeRoulettePurchase(isAd, currency->CurrencyType(),
                                                        currency->CurrencyValue());
            else
                resource->SendEventRouletteByGemsPurchase(currency->CurrencyType(),
                                                          currency->CurrencyValue());
        }
    } else if (auto* skin = dynamic_cast<Roulette::SkinReward*>(drawn.get())) {
        if (skinRewardHandler) skinRewardHandler->HandleReward(*skin);
    }
}

void RouletteCanvasWindowElementController::RefreshSkinList(RouletteRewardIconContainerControl& reel) {
    // Must run before the reel reference is replaced: the old handle belongs to the old reel and
    // would otherwise be removed from the new one.
    Unsubscribe();
    rouletteRewardIconContainerControl = &reel;
    // Stands in for absent reward tables; being static, it outlives this call.
    static const Rewards empty;
    reel.RefreshRouletteSkinContainer(rouletteType, reward, rewards ? *rewards : empty);
    // The reel may have completed at once (no icon of the reward); it raises
    // its event only later, from its timer, so subscribing afterwards is safe.
    reelSubscription_ = reel.OnCompleteRouletteSpin().Subscribe([this] {
        // Dropped before the event is raised, so that a listener which starts the next spin from
        // it keeps its new subscription; in the reverse order this call would remove that one.
        Unsubscribe();
        onCompleteRouletteSpin.Invoke();
    });
}

// Called when a reel stops, before the next one starts and on destruction. A reel that no longer
// exists or a handle that is not set is skipped, and clearing the handle makes a repeated call do
// nothing.
void RouletteCanvasWindowElementController::Unsubscribe() {
    if (RouletteRewardIconContainerControl* reel = rouletteRewardIconContainerControl.get();
        reel && reelSubscription_)
        reel->OnCompleteRouletteSpin().Unsubscribe(reelSubscription_);
    reelSubscription_ = {};
}

}  // namespace Brawnex::UI
