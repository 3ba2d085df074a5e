/*
 * Opens the popup with its finger far off screen, then moves the finger onto the league button by
 * a delayed call started when the tutorial window has shown. The tap runs the menu's league action
 * and wakes the stage; Deinitialize cancels what is still pending.
 */
#include "services/tutorial/LeagueTutorialStage1.h"

#include <utility>

#include "services/tutorial/TutorialWindows.h"
#include "ui/screens/contracts/ILeagueTutorialWindow.h"
#include "ui/screens/contracts/ScreenWindowNames.h"

namespace Brawnex::Tutorial {

namespace Names = UI::ScreenWindowNames;

void LeagueTutorialStage1::Initialize(TutorialBehavior& behavior) {
    FingerTutorialStage::Initialize(behavior);
    mainMenuCanvasWindow =
        FindWindowAs<UI::IMainMenuTutorialWindow>(canvasService, Names::MainMenuCanvasWindow);
    SetUpgradeButtonsVisible(mainMenuCanvasWindow, false);
    // Set before the popup opens, which reads screenPosition: the finger starts at 1000000 on each
    // axis.
    screenPosition = {TARTAR_POSITION, TARTAR_POSITION, TARTAR_POSITION};
    tutorialWindowEvents_ =
        FindWindowAs<UI::ICanvasWindowEvents>(canvasService, Names::TutorialCanvasWindow);
    // Subscribed before the popup is opened below, so the show-end event of that opening is not
    // missed.
    if (tutorialWindowEvents_)
        engine::SubscribeOnce(tutorialWindowEvents_->OnShowEnd(), showEndHandle_,
                              [this] { OnShowTutorialFinger(); });
    if (auto* league =
            FindWindowAs<UI::ILeagueTutorialWindow>(canvasService, Names::LeagueCanvasWindow))
        league->SetButtonsInteractableStatuses(false);
    // Without a main menu the action is an empty function, which the tap callback skips before it
    // wakes the stage.
    OpenFingerPopupWindow(true, mainMenuCanvasWindow ? mainMenuCanvasWindow->OpenLeagueAction()
                                                     : std::function<void()>{});
}

void LeagueTutorialStage1::OnShowTutorialFinger() {
    // Drops an earlier pending move, so at most one is waiting.
    fingerMove_.Kill();
    fingerMove_ = engine::Tween::DelayedCall(UPDATE_FINGER_POSITION_DELAY, [this] {
        SetOverlayVisible(true);
        if (mainMenuCanvasWindow)
            TryGetElementPosition(mainMenuCanvasWindow->LeagueButtonTransform(), "league button",
                                  screenPosition);
        RefreshWindow();
    });
}

void LeagueTutorialStage1::Deinitialize() {
    // A tap within the delay: the finger of the next stage's popup stays where it is.
    fingerMove_.Kill();
    // The exchange empties the handle as it is handed over, so a second call does not pass the old
    // one again.
    if (tutorialWindowEvents_)
        tutorialWindowEvents_->OnShowEnd().Unsubscribe(std::exchange(showEndHandle_, {}));
    FingerTutorialStage::Deinitialize();
}

}  // namespace Brawnex::Tutorial
