/*
 * Turns the stage's editor settings into one popup request and ties the popup's tap to waking the
 * stage. Opening pauses the battle; the tap runs the caller's action, then Unsleep, which hides
 * the window and lets the battle continue.
 */
#include "services/tutorial/FingerTutorialStage.h"

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Tutorial {

std::string FingerTutorialStage::AnimationName() const {
    return std::string(engine::EnumName(animationName));
}

void FingerTutorialStage::OpenFingerPopupWindow(bool isImmediately,
                                                std::function<void()> addedAction) {
    SetBattlePause();
    UI::ITutorialCanvasWindow* window = TutorialWindow();
    if (!window) return;
    UI::FingerPopupParameters parameters;
    parameters.isImmediately = isImmediately;
    parameters.messageText = message;
    parameters.fingerAnimationName = AnimationName();
    parameters.isBackgroundVisible = isBackgroundVisible;
    parameters.isBackgroundClickable = isBackgroundClickable;
    parameters.fadeForm = fadeForm;
    // The action is moved into the callback because the tap comes after this call has returned. It
    // runs before Unsleep, so its work is done before the popup is told to hide.
    parameters.fingerTapAction = [this, action = std::move(addedAction)] {
        if (action) action();
        Unsleep();
    };
    parameters.fadeTimeOpenOffset = fadeTimeOpenOffset;
    parameters.radiusX = circleRadiusX;
    parameters.radiusY = circleRadiusY;
    parameters.backgroundTapAction = backgroundAction;
    parameters.isClickTargetCircleActive = isClickTargetCircleActive;
    // Percent mode passes a Vector2, such as 50, 50 for the middle of the screen; otherwise the
    // Vector3 world position picks the other overload.
    if (isPercentPosition)
        window->OpenFingerPopupWindow(parameters, ScreenPercentPosition());
    else
        window->OpenFingerPopupWindow(parameters, screenPosition);
}

void FingerTutorialStage::Unsleep() {
    // Cleared before the early return, so the stage finishes even when the game may not continue.
    isSleep = false;
    if (!IsGameContinue()) return;
    UI::ITutorialCanvasWindow* window = TutorialWindow();
    if (window && window->IsOpened()) HideTutorialWindow(true);
}

void FingerTutorialStage::SetOverlayVisible(bool visible) {
    if (UI::ITutorialCanvasWindow* window = TutorialWindow()) window->SetOverlayVisible(visible);
}

void FingerTutorialStage::RefreshWindow() {
    if (UI::ITutorialCanvasWindow* window = TutorialWindow())
        window->RefreshFingerPopupPosition(screenPosition);
}

}  // namespace Brawnex::Tutorial
