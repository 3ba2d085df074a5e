/*
 * Follows the main menu's return in steps: show begin reveals the upgrade buttons, show end
 * schedules the finger popup, and the tap on the power upgrade button reports, saves and upgrades.
 * Unsleep runs after the tap handler, and Deinitialize cancels whichever steps have not happened.
 */
#include "services/tutorial/LeagueTutorialStage3.h"

#include <utility>

#include "services/time/Scheduler.h"
#include "services/tutorial/GameplayTutorialBehaviour.h"
#include "services/tutorial/TutorialWindows.h"
#include "ui/screens/contracts/ILeagueTutorialWindow.h"
#include "ui/screens/contracts/ScreenWindowNames.h"

namespace Brawnex::Tutorial {

namespace Names = UI::ScreenWindowNames;
using Services::Analytics::GAProgressionStatus;

void LeagueTutorialStage3::Initialize(TutorialBehavior& behavior) {
    FingerTutorialStage::Initialize(behavior);
    if (tutorialAnalyticsController)
        tutorialAnalyticsController->SendEventOpenMainMenuAfterLeague();
    if (auto* progression = gameAnalyticsTutorialAnalyticsController) {
        progression->SendEventTutorialLeague(GAProgressionStatus::Complete);
        progression->SendEventTutorialMainMenu(GAProgressionStatus::Start);
    }
    // Set before the popup opens, because OpenFingerPopupWindow copies backgroundAction into its
    // parameters. The window is looked up at each background tap.
    backgroundAction = [this] {
        if (UI::ITutorialCanvasWindow* window = TutorialWindow()) window->BackgroundFingerShow();
    };
    mainMenuCanvasWindow =
        FindWindowAs<UI::IMainMenuTutorialWindow>(canvasService, Names::MainMenuCanvasWindow);
    mainMenuEvents_ =
        FindWindowAs<UI::ICanvasWindowEvents>(canvasService, Names::MainMenuCanvasWindow);
    // The later handlers use mainMenuCanvasWindow without a null check, so nothing is subscribed
    // unless both lookups succeed.
    if (!mainMenuCanvasWindow || !mainMenuEvents_) return;
    // Show begin comes before show end, so the buttons are already visible when the finger is
    // aimed at one of them.
    engine::SubscribeOnce(mainMenuEvents_->OnShowBegin(), showBeginHandle_,
                          [this] { ShowUpgradeButtonsParent(); });
    engine::SubscribeOnce(mainMenuEvents_->OnShowEnd(), showEndHandle_,
                          [this] { OnShowTutorialStep(); });
}

void LeagueTutorialStage3::ShowUpgradeButtonsParent() {
    SetUpgradeButtonsVisible(mainMenuCanvasWindow, true);
}

void LeagueTutorialStage3::OnShowTutorialStep() {
    // Scheduled by object and method, the same pair that Deinitialize uses to cancel the call.
    Services::Scheduler::CallMethodWithDelay(this, &LeagueTutorialStage3::ShowFingerPopup,
                                             DELAY_BEFORE_SHOW_FINGER_POPUP, false);
}

void LeagueTutorialStage3::ShowFingerPopup() {
    TryGetElementPosition(mainMenuCanvasWindow->MightUpgradeButtonTransform(),
                          "power upgrade button", screenPosition);
    OpenFingerPopupWindow(true, [this] { OnUpgradeTap(); });
}

void LeagueTutorialStage3::OnUpgradeTap() {
    if (tutorialAnalyticsController)
        tutorialAnalyticsController->SendEventUpgradeStrengthParameter();
    if (auto* progression = gameAnalyticsTutorialAnalyticsController) {
        progression->SendEventTutorialMainMenu(GAProgressionStatus::Complete);
        progression->SendEventTutorialUpgradeStrength(GAProgressionStatus::Start);
    }
    // Completion is stored on the tap itself, before the upgrade runs and before the stage's next
    // poll. The cast gives null for a tutorial of another type, and the save is then skipped.
    if (auto* owner = dynamic_cast<GameplayTutorialBehaviour*>(tutorialBehavior))
        owner->SetSaveStatusTutorialComplete();
    // The action may be empty, and calling an empty std::function throws, so it is tested first.
    if (std::function<void()> upgrade =
            mainMenuCanvasWindow->GetTutorialMightParameterUpgradeAction())
        upgrade();
    // Unlocks the league window's buttons that the first stage locked.
    if (auto* league =
            FindWindowAs<UI::ILeagueTutorialWindow>(canvasService, Names::LeagueCanvasWindow))
        league->SetButtonsInteractableStatuses(true);
}

void LeagueTutorialStage3::Deinitialize() {
    if (mainMenuEvents_) {
        mainMenuEvents_->OnShowBegin().Unsubscribe(std::exchange(showBeginHandle_, {}));
        mainMenuEvents_->OnShowEnd().Unsubscribe(std::exchange(showEndHandle_, {}));
    }
    // Needed when the stage ends during the delay; otherwise the popup could still open, and pause
    // the battle, for a finished stage.
    Services::Scheduler::UnscheduleMethod(this, &LeagueTutorialStage3::ShowFingerPopup);
    FingerTutorialStage::Deinitialize();
}

}  // namespace Brawnex::Tutorial
