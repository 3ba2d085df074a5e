/*
 * Keeps the offer button in step with the offer controller. Construct stores the services, hooks
 * the tap once and runs a first check, and every enable schedules another. Both end in
 * UpdateButton, which asks for access, fills the portrait and then shows or hides the button. A
 * tap goes through the canvas service to the menu window's popups element.
 */
#include "ui/screens/main_menu/AdRewardSkinButtonController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/main_menu/AdRewardSkinController.h"
#include "ui/screens/main_menu/MainMenuPopupsWindowElement.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"

namespace Brawnex::UI {

/// s between an enable and the availability check.
constexpr float kEnableCheckDelay = 0.1f;

void AdRewardSkinButtonController::Construct(engine::Optional<AdRewardSkinController> controller,
                                             ICanvasService& canvas,
                                             engine::Optional<UiSoundManager> sounds) {
    adRewardSkinController = controller.Get();
    canvasService = &canvas;
    uiSoundManager = sounds.Get();
    // A repeated Construct replaces the services but must not add a second listener, or one tap
    // would open the popup twice.
    if (wired_) return;
    wired_ = true;
    if (engine::Button* b = openAdRewardsSkinPopupButton.get())
        click_ = b->onClick.AddListener([this] { OnOpenAdRewardSkinPopupButtonClick(); });
    UpdateButton();
}

void AdRewardSkinButtonController::OnEnable() {
    // Dropping the earlier call keeps a single check pending, timed from the latest enable.
    enableDelay_.Kill();
    engine::Ref<AdRewardSkinButtonController> self(this);
    enableDelay_ = engine::Tween::DelayedCall(kEnableCheckDelay, [self] {
        if (AdRewardSkinButtonController* button = self.get()) button->UpdateButton();
    });
}

void AdRewardSkinButtonController::OnDisable() { enableDelay_.Kill(); }

void AdRewardSkinButtonController::OnDestroy() {
    enableDelay_.Kill();
    // The handle means something only after wiring; its callback captures this, so it must not
    // outlive the component.
    if (wired_)
        if (engine::Button* b = openAdRewardsSkinPopupButton.get()) b->onClick.RemoveListener(click_);
    wired_ = false;
}

void AdRewardSkinButtonController::UpdateButton() {
    const bool available = adRewardSkinController && adRewardSkinController->IsAdSkinRewardAccess();
    if (available) {
        // TakenSkinData may draw and save a skin, so it is asked only once access is granted.
        const Services::Wardrobe::SkinData skin = adRewardSkinController->TakenSkinData();
        // A skin without an avatar leaves the previous picture in place.
        if (engine::Image* portrait = skinPortraitImage.get(); portrait && !skin.skinAvatar.empty())
            portrait->SetSprite(skin.skinAvatar);
        if (engine::Animator* animator = buttonAnimator.get()) animator->Play(idleAnimationName);
    }
    SetButtonVisible(available);
}

void AdRewardSkinButtonController::SetButtonVisible(bool value) {
    if (engine::Transform* t = buttonTransform.get()) t->gameObject()->SetActive(value);
}

bool AdRewardSkinButtonController::IsButtonVisible() const {
    engine::Transform* t = buttonTransform.get();
    return t && t->gameObject()->activeSelf();
}

void AdRewardSkinButtonController::SetButtonInteractable(bool value) {
    if (engine::Button* b = openAdRewardsSkinPopupButton.get()) b->SetInteractable(value);
}

void AdRewardSkinButtonController::OnOpenAdRewardSkinPopupButtonClick() {
    if (uiSoundManager) uiSoundManager->PlaySound(Audio::SoundType::BaseButtonSound, false);
    // With no canvas service, menu window or popups element, a tap does nothing beyond the sound.
    auto* menu = canvasService ? canvasService->GetWindow<MainMenuCanvasWindow>() : nullptr;
    if (auto* popups = menu ? menu->GetCanvasWindowElement<MainMenuPopupsWindowElement>() : nullptr)
        popups->OpenAdRewardSkinPopup();
}

}  // namespace Brawnex::UI
