/*
 * Runs a coroutine that waits for the controller to report a banner and then asks it to show one.
 * The window's show call and the two battle events all lead to ShowBanner, which stops the routine
 * held in routine_ before it starts a new one. Construct makes the subscriptions and OnDestroy
 * removes them.
 */
#include "ui/framework/AdBannerCanvasWindowElement.h"

#include "engine/core/GameObject.h"
#include "ui/framework/AdBannerCanvasWindowElementController.h"

namespace Brawnex::UI {

void AdBannerCanvasWindowElement::Construct(engine::Optional<IBattleService> battle,
                                            AdBannerCanvasWindowElementController& controller) {
    adBannerCanvasWindowElementController = &controller;
    // A repeated call still takes the new controller but doesn't subscribe twice; without a battle
    // service only the window starts the polling.
    if (battleService_ || !battle) return;
    battleService_ = battle.Get();
    battleReady_ = battleService_->OnBattleReady().Subscribe([this](IBattleContext&) { ShowBanner(); });
    battleEnd_ = battleService_->OnBattleEnd().Subscribe(
        [this](IBattleContext&, BattleResult, BattleEndReason) { ShowBanner(); });
}

void AdBannerCanvasWindowElement::OnDestroy() {
    // The handlers capture this, so they must be gone before the element is.
    if (battleService_) {
        battleService_->OnBattleReady().Unsubscribe(battleReady_);
        battleService_->OnBattleEnd().Unsubscribe(battleEnd_);
    }
    battleService_.reset();
}

void AdBannerCanvasWindowElement::OnCanvasWindowShowBegin() {
    ShowWindowElement();
    ShowBanner();
}

void AdBannerCanvasWindowElement::OnCanvasWindowHideBegin() { StopRoutine(); }

void AdBannerCanvasWindowElement::ShowBanner() {
    // The subscriptions last while the window is hidden, so battle events can arrive then and are
    // dropped here.
    if (!gameObject()->activeInHierarchy()) return;
    StopRoutine();
    routine_ = StartCoroutine(ShowBannerRoutine(false));
}

void AdBannerCanvasWindowElement::StopRoutine() {
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
}

engine::Coroutine AdBannerCanvasWindowElement::ShowBannerRoutine(bool isRetry) {
    AdBannerCanvasWindowElementController* controller = adBannerCanvasWindowElementController;
    if (!controller) co_return;
    // A retry starts inside the failed attempt: without this frame, a banner
    // that stays ready but keeps failing would retry within the same call
    // without end.
    if (isRetry) co_await engine::NextFrame();
    while (!controller->IsAdBannerReady()) co_await engine::NextFrame();
    wasAdShown = controller->ShowAdBanner();
    if (!wasAdShown && enabled()) {
        routine_ = StartCoroutine(ShowBannerRoutine(true));
    } else {
        routine_ = {};
    }
    co_await engine::NextFrame();
}

}  // namespace Brawnex::UI
