/*
 * Reports the step, hides the overlay and waits for the league window to finish showing. The
 * handler then aims the finger at the return button and opens the popup, whose tap closes the
 * league window and wakes the stage.
 */
#include "services/tutorial/LeagueTutorialStage2.h"

#include <utility>

#include "services/tutorial/TutorialWindows.h"
#include "ui/screens/contracts/ScreenWindowNames.h"

namespace Brawnex::Tutorial {

namespace Names = UI::ScreenWindowNames;
using Services::Analytics::GAProgressionStatus;

void LeagueTutorialStage2::Initialize(TutorialBehavior& behavior) {
    FingerTutorialStage::Initialize(behavior);
    if (tutorialAnalyticsController) tutorialAnalyticsController->SendEventOpenLeague();
    if (auto* progression = gameAnalyticsTutorialAnalyticsController) {
        progression->SendEventTutorialGoToMenu(GAProgressionStatus::Complete);
        progression->SendEventTutorialLeague(GAProgressionStatus::Start);
    }
    leagueWindow =
        FindWindowAs<UI::ILeagueTutorialWindow>(canvasService, Names::LeagueCanvasWindow);
    mainMenuCanvasWindow =
        FindWindowAs<UI::IMainMenuTutorialWindow>(canvasService, Names::MainMenuCanvasWindow);
    // The overlay stays hidden until OnShowTutorialStep turns it back on, once there is a button
    // to point at.
    SetOverlayVisible(false);
    leagueWindowEvents_ =
        FindWindowAs<UI::ICanvasWindowEvents>(canvasService, Names::LeagueCanvasWindow);
    // Both pointers are needed: one carries the event, and the handler uses leagueWindow without a
    // null check.
    if (leagueWindow && leagueWindowEvents_)
        engine::SubscribeOnce(leagueWindowEvents_->OnShowEnd(), showEndHandle_,
                              [this] { OnShowTutorialStep(); });
}

void LeagueTutorialStage2::OnShowTutorialStep() {
    std::function<void()> closeAction = leagueWindow->GetLeagueWindowCloseAction();
    SetOverlayVisible(true);
    // Must come before the popup opens, because the popup takes its position from screenPosition.
    TryGetElementPosition(leagueWindow->ReturnToMainMenuButtonTransform(),
                          "league window's return button", screenPosition);
    OpenFingerPopupWindow(true, std::move(closeAction));
    // Shows again the upgrade buttons that the first stage hid.
    SetUpgradeButtonsVisible(mainMenuCanvasWindow, true);
}

void LeagueTutorialStage2::Deinitialize() {
    // Drops a subscription that has not fired, so the window cannot call this stage after it has
    // ended.
    if (leagueWindowEvents_)
        leagueWindowEvents_->OnShowEnd().Unsubscribe(std::exchange(showEndHandle_, {}));
    FingerTutorialStage::Deinitialize();
}

}  // namespace Brawnex::Tutorial
