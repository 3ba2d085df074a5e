/*
 * Drives the roulette button from two inputs: the saved spin counts, which choose the ready or the
 * idle look, and a realtime timer, whose remaining time is written while idle. Construct gathers
 * the services, subscribes once and paints; UpdateVisual recomputes isButtonActive and the looks
 * that depend on it; Update runs the countdown and repaints when the time is over. Without
 * preferences the look stays as it is, without a timer there is no countdown, and without the
 * canvas service a click only plays its sound.
 */
#include "ui/screens/main_menu/MainMenuRouletteButtonController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationManager.h"
#include "services/economy/StoreData.h"
#include "services/save/IPreferenceManager.h"
#include "services/time/RealtimeTimersControl.h"
#include "ui/framework/ITransitionController.h"
#include "ui/framework/TransitionCrossFadeCanvasWindowElementController.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/store/FreeRoulettePanels.h"
#include "ui/screens/windows/FighterPreviewCanvasWindow.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"
#include "ui/screens/windows/StoreCanvasWindow.h"

namespace Brawnex::UI {

void MainMenuRouletteButtonController::Construct(
    engine::Optional<ICanvasService> canvas, engine::Optional<Services::IPreferenceManager> prefs,
    engine::Optional<UiSoundManager> sounds, engine::Optional<Services::RealtimeTimersControl> timers) {
    canvasService = canvas.Get();
    preferenceManager = prefs.Get();
    uiSoundManager = sounds.Get();
    std::shared_ptr<Services::RealtimeTimersControl> control = timers.Get();
    // The timer is kept as a plain pointer without ownership, so its owner must keep it alive as
    // long as Update can run.
    realtimeTimer = control ? control->GetRealtimeTimer(realtimeTimerKey) : nullptr;
    // A repeated call refreshes the services and the timer but stops here, so the click and
    // language handlers are not added twice.
    if (constructed_) return;
    constructed_ = true;
    if (engine::Button* b = rouletteButton.get())
        click_ = b->onClick.AddListener([this] { OnRouletteButtonClick(); });
    languageChange_ =
        engine::LocalizationManager::Get().OnLocalizeEvent.Subscribe([this] { UpdateVisual(); });
    UpdateVisual();
}

void MainMenuRouletteButtonController::OnDestroy() {
    if (!constructed_) return;
    if (engine::Button* b = rouletteButton.get()) b->onClick.RemoveListener(click_);
    // The handler captures this and sits in a shared event; left there, a later language change
    // would call into a destroyed object.
    engine::LocalizationManager::Get().OnLocalizeEvent.Unsubscribe(languageChange_);
    constructed_ = false;
}

void MainMenuRouletteButtonController::UpdateVisual() {
    // OnEnable can get here before Construct has supplied the preferences; the look then waits for
    // the call at the end of Construct.
    if (!preferenceManager) return;
    const std::shared_ptr<StoreData> data = preferenceManager->LoadValue<StoreData>();
    // A free spin wins over an ad spin: 1 free and 2 ad spins show the free text and colours, 0
    // and 2 the ad ones, and 0 and 0 leave the button idle with the timer text visible.
    const bool free = data->FreeSpinCount() > 0;
    isButtonActive = free || data->AdsSpinCount() > 0;
    if (engine::Animator* animator = rouletteButtonAnimator.get())
        animator->Play(isButtonActive ? readyAnimationKey : idleAnimationKey);
    if (engine::Text* message = messageText.get()) {
        message->gameObject()->SetActive(isButtonActive);
        if (isButtonActive)
            message->SetText(
                engine::LocalizationManager::Get().GetTranslation(free ? readyFreeText : readyAdText));
    }
    if (engine::Text* timer = timerText.get()) timer->gameObject()->SetActive(!isButtonActive);
    if (engine::Image* glow = rouletteEffectScale.get()) {
        glow->gameObject()->SetActive(isButtonActive);
        if (isButtonActive) glow->SetColor(free ? freeScaleColor : adScaleColor);
    }
    if (engine::Image* glow = rouletteEffectRotation.get()) {
        glow->gameObject()->SetActive(isButtonActive);
        if (isButtonActive) glow->SetColor(free ? freeColor : adColor);
    }
}

void MainMenuRouletteButtonController::Update() {
    if (isButtonActive || !realtimeTimer) return;
    if (engine::Text* timer = timerText.get()) timer->SetText(RouletteTimerText(*realtimeTimer));
    // The counts are read again once the time is over. If they still hold no spin, the button
    // stays idle and the check repeats each frame while the timer remains over.
    if (realtimeTimer->IsTimeOver()) UpdateVisual();
}

void MainMenuRouletteButtonController::SetButtonInteractable(bool value) {
    if (engine::Button* b = rouletteButton.get()) b->SetInteractable(value);
}

void MainMenuRouletteButtonController::OnRouletteButtonClick() {
    if (uiSoundManager) uiSoundManager->PlaySound(Audio::SoundType::OpenPanelSound, false);
    if (!canvasService) return;
    // Both windows are prepared before the transition starts, so the close animation, scroll
    // target and popup choice are in place when the menu gives way to the store.
    if (auto* menu = canvasService->GetWindow<MainMenuCanvasWindow>())
        menu->SetCloseAnimationTransition(MainMenuTransitionType::Store);
    if (auto* store = canvasService->GetWindow<StoreCanvasWindow>()) {
        store->SetStoreScrollTarget(StoreCanvasWindow::ScrollTarget::Roulette);
        store->SetOpenRoulettePopupOnEnable(Roulette::RouletteType::Free);
    }
    ITransitionController* transitions = canvasService->TransitionController();
    TransitionCrossFadeCanvasWindowElementController* fade = nullptr;
    if (!transitions || !transitions->TryGetTransition(fade)) return;
    // The callback captures the service pointer instead of this, so it needs the canvas service to
    // be alive but not the button.
    ICanvasService* canvas = canvasService.get();
    fade->PlayTransition<MainMenuCanvasWindow, StoreCanvasWindow>(
        true, false, [canvas] { canvas->HideWindow<FighterPreviewCanvasWindow>(true); });
}

}  // namespace Brawnex::UI
