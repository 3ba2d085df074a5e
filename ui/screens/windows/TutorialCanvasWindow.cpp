/*
 * Runs one tutorial popup at a time on a single window: the finger and video popups share the
 * message, the overlay and the stored tap actions. Both kinds open through OpenPopup, which shows
 * the window and resets those shared parts, and then switch on what they need themselves. A tap
 * only runs its stored action; closing is left to Hide, which ends in Close and drops the actions.
 */
#include "ui/screens/windows/TutorialCanvasWindow.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Brawnex::UI {

void TutorialCanvasWindow::Awake() {
    if (engine::Button* button = fingerButton.get())
        button->onClick.AddListener([this] { TapFinger(); });
    if (engine::Button* button = backgroundButton.get())
        button->onClick.AddListener([this] { TapBackground(); });
    if (engine::Button* button = videoCloseButton.get())
        button->onClick.AddListener([this] { CloseVideo(); });
}

void TutorialCanvasWindow::Show(bool immediately, Callback callback) {
    // A close still waiting from an earlier Hide would wipe the actions of the popup that opens
    // now.
    closeDelay_.Kill();
    isOpened_ = true;
    CanvasWindow::Show(immediately, std::move(callback));
}

void TutorialCanvasWindow::Hide(bool immediately, Callback callback) {
    closeDelay_.Kill();
    if (immediately) {
        Close(std::move(callback));
        return;
    }
    // Until the delay ends the window still counts as opened and its taps still run their actions.
    // The link ties the call to this window, which the lambda captures by raw pointer.
    closeDelay_ = engine::Tween::DelayedCall(windowCloseOffset, [this, cb = std::move(callback)] {
                      Close(cb);
                  }).SetLink(this);
}

void TutorialCanvasWindow::Close(Callback callback) {
    fingerTapAction_ = nullptr;
    backgroundTapAction_ = nullptr;
    videoAction_ = nullptr;
    // isOpened_ turns false before the callback runs, so a callback that opens the next popup
    // leaves it true.
    CanvasWindow::Hide(true, [this, cb = std::move(callback)] {
        isOpened_ = false;
        if (cb) cb();
    });
}

void TutorialCanvasWindow::OpenPopup(const std::string& message) {
    Show(true);
    fingerTapAction_ = nullptr;
    backgroundTapAction_ = nullptr;
    videoAction_ = nullptr;
    message_ = message;
    if (engine::Text* text = messageText.get()) text->SetText(message);
    if (engine::Transform* f = finger.get()) f->gameObject()->SetActive(false);
    SetVideoCloseVisible(false);
    SetOverlayVisible(false);
}

void TutorialCanvasWindow::SetVideoCloseVisible(bool visible) {
    if (engine::Button* button = videoCloseButton.get()) button->gameObject()->SetActive(visible);
}

void TutorialCanvasWindow::OpenFinger(const FingerPopupParameters& parameters) {
    OpenPopup(parameters.messageText);
    // Set only after OpenPopup, which clears both actions and turns the finger and the overlay
    // off.
    fingerTapAction_ = parameters.fingerTapAction;
    backgroundTapAction_ = parameters.backgroundTapAction;
    isBackgroundClickable_ = parameters.isBackgroundClickable;
    if (engine::Transform* f = finger.get()) f->gameObject()->SetActive(true);
    SetOverlayVisible(parameters.isBackgroundVisible);
}

void TutorialCanvasWindow::OpenFingerPopupWindow(const FingerPopupParameters& parameters,
                                                 engine::Vector2 screenPercentPosition) {
    OpenFinger(parameters);
    engine::Canvas* root = Canvas();
    // The percentages run over the canvas's pixel rect: x = 25 on a rect that starts at 0 and is
    // 1920 wide gives 480. Without a canvas the popup still opens and the finger keeps its last
    // place.
    if (engine::Transform* f = finger.get(); f && root) {
        const engine::Rect screen = root->pixelRect();
        f->SetPosition({screen.x + screen.width * screenPercentPosition.x / 100.0f,
                        screen.y + screen.height * screenPercentPosition.y / 100.0f, 0.0f});
    }
}

void TutorialCanvasWindow::OpenFingerPopupWindow(const FingerPopupParameters& parameters,
                                                 engine::Vector3 worldPosition) {
    OpenFinger(parameters);
    RefreshFingerPopupPosition(worldPosition);
}

void TutorialCanvasWindow::OpenVideoPopupWindow(bool /*isImmediately*/, const std::string& message,
                                                const std::string& /*videoClip*/,
                                                std::function<void()> action) {
    OpenPopup(message);
    videoAction_ = std::move(action);
    SetVideoCloseVisible(true);
}

void TutorialCanvasWindow::SetOverlayVisible(bool visible) {
    if (engine::GameObject* o = overlay.get()) o->SetActive(visible);
}

void TutorialCanvasWindow::RefreshFingerPopupPosition(engine::Vector3 worldPosition) {
    if (engine::Transform* f = finger.get()) f->SetPosition(worldPosition);
}

void TutorialCanvasWindow::BackgroundFingerShow() {
    // No fade animation yet: the finger shows again at once.
    if (engine::Transform* f = finger.get()) f->gameObject()->SetActive(true);
}

void TutorialCanvasWindow::TapFinger() {
    // Runs a copy, because the action may open or close a popup and so replace the stored function
    // while it is still running.
    if (auto action = fingerTapAction_) action();
}

void TutorialCanvasWindow::TapBackground() {
    if (!isBackgroundClickable_) return;
    if (auto action = backgroundTapAction_) action();
}

void TutorialCanvasWindow::CloseVideo() {
    if (auto action = videoAction_) action();
}

}  // namespace Brawnex::UI
