/*
 * Pauses the battle, then hands the popup a callback that wakes the stage; waking clears isSleep
 * even when the game may not continue yet.
 */
#include "services/tutorial/VideoTutorialStage.h"

namespace Brawnex::Tutorial {

void VideoTutorialStage::OpenFingerPopupWindow(bool isImmediately) {
    SetBattlePause();
    if (UI::ITutorialCanvasWindow* window = TutorialWindow())
        window->OpenVideoPopupWindow(isImmediately, messageKey, videoClip, [this] { Unsleep(); });
}

void VideoTutorialStage::Unsleep() {
    isSleep = false;
    if (!IsGameContinue()) return;
    UI::ITutorialCanvasWindow* window = TutorialWindow();
    if (window && window->IsOpened()) HideTutorialWindow(false);
}

}  // namespace Brawnex::Tutorial
