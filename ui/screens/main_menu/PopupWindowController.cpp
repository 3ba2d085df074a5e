/*
 * Runs a popup's life from opening to teardown. OpenPopup shows the overlay at once and schedules
 * PlaySequenceOpenAnimation, which activates the object and animates it; the close button and a
 * click on the overlay both end in ClosePopup. The pending delay, the running sequence and the
 * wired click handlers capture this, so each is held in a member and dropped on closing, disabling
 * or destruction.
 */
#include "ui/screens/main_menu/PopupWindowController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/main_menu/BlackoutCanvasWindowElement.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"

namespace Brawnex::UI {

void PopupWindowController::Construct(ICanvasService& canvas, UiSoundManager& sounds) {
    canvasService = &canvas;
    uiSoundManager = &sounds;
}

// Null when a link of the lookup is missing; OpenPopup and ClosePopup then go on without an
// overlay.
BlackoutCanvasWindowElement* PopupWindowController::blackoutCanvasWindowElement() const {
    if (!canvasService) return nullptr;
    auto* menu = canvasService->GetWindow<MainMenuCanvasWindow>();
    return menu ? menu->GetCanvasWindowElement<BlackoutCanvasWindowElement>() : nullptr;
}

void PopupWindowController::Wire(engine::Button* button, std::function<void()> handler) {
    if (!button) return;
    wired_.emplace_back(button, button->onClick.AddListener(std::move(handler)));
}

void PopupWindowController::Initialize() {
    Wire(closePopupButton.get(), [this] { OnClosePopupButtonAction(); });
    gameObject()->SetActive(false);
}

void PopupWindowController::OpenPopup() {
    if (BlackoutCanvasWindowElement* blackout = blackoutCanvasWindowElement())
        blackout->SetBlackoutVisible([this] { ClosePopup(); }, false);
    SetButtonsStatus(true);
    // Opening again during the delay restarts it, so the sequence runs once for both calls.
    if (openDelay_) openDelay_.Kill(false);
    openDelay_ = engine::Tween::DelayedCall(delayOpenDuration, [this] {
                     openDelay_ = nullptr;
                     PlaySequenceOpenAnimation();
                 }).SetLink(this);
}

void PopupWindowController::PlaySequenceOpenAnimation() {
    gameObject()->SetActive(true);
    SetButtonsStatus(false);
    engine::Transform* target = popupTransform.get();
    // Scale and alpha are set directly before the sequence exists, so the popup does not flash at
    // full size on its first frame.
    if (target) target->SetLocalScale(startStepData.StepScale());
    engine::CanvasGroup* group = canvasGroup.get();
    if (group) group->SetAlpha(0);
    KillSequence();
    animationSequence = engine::Tween::Sequence();
    if (target) {
        animationSequence.Append(engine::Tweens::DOScale(target, startStepData.StepScale(), 0));
        for (size_t i = 0; i < middleStepDatas.size(); ++i) {
            const PopupStepData& step = middleStepDatas[i];
            animationSequence.Append(
                engine::Tweens::DOScale(target, step.StepScale(), step.StepDuration()));
            // The fade shares the first middle step's time. With steps of scale 1.1 in 0.2 s and 1
            // in 0.1 s, the popup grows from 0.6 to 1.1 while fading in, then settles to 1, 0.3 s
            // in total.
            if (i == 0 && group)
                animationSequence.Join(engine::Tweens::DOFade(group, 1.0f, step.StepDuration()));
        }
    }
    animationSequence.SetUpdate(true).SetLink(this).OnComplete([this] { SetButtonsStatus(true); });
}

void PopupWindowController::ClosePopup() {
    // A close before the popup has appeared also drops its pending opening,
    // so it cannot appear later without its overlay.
    if (openDelay_) openDelay_.Kill(false);
    openDelay_ = nullptr;
    if (BlackoutCanvasWindowElement* blackout = blackoutCanvasWindowElement())
        blackout->SetBlackoutInvisible(false);
    // Deactivation brings OnDisable, which stops an opening sequence still in progress.
    gameObject()->SetActive(false);
}

void PopupWindowController::PlayButtonSound() {
    if (uiSoundManager) uiSoundManager->PlaySound(Audio::SoundType::BaseButtonSound, false);
}

void PopupWindowController::OnClosePopupButtonAction() {
    PlayButtonSound();
    SetButtonsStatus(false);
    ClosePopup();
}

void PopupWindowController::SetButtonsStatus(bool isInteractable) {
    if (engine::Button* button = closePopupButton.get()) button->SetInteractable(isInteractable);
}

void PopupWindowController::KillSequence() {
    if (animationSequence) animationSequence.Kill(false);
    animationSequence = nullptr;
}

void PopupWindowController::OnDisable() { KillSequence(); }

void PopupWindowController::OnDestroy() {
    // A button may be gone before the popup, so each reference is resolved before its listener is
    // removed.
    for (auto& [button, handle] : wired_)
        if (engine::Button* b = button.get()) b->onClick.RemoveListener(handle);
    wired_.clear();
    KillSequence();
    if (openDelay_) openDelay_.Kill(false);
}

}  // namespace Brawnex::UI
