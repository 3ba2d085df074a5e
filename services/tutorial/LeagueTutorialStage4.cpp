/*
 * Looks the main menu up by its registered name, aims the inherited finger popup at the
 * tap-to-start panel, and on the tap sends the analytics events, shows the upgrade buttons and
 * runs the menu's own start action.
 */
#include "services/tutorial/LeagueTutorialStage4.h"

#include "services/tutorial/TutorialWindows.h"
#include "ui/screens/contracts/ScreenWindowNames.h"

namespace Brawnex::Tutorial {

using Services::Analytics::GAProgressionStatus;

void LeagueTutorialStage4::Initialize(TutorialBehavior& behavior) {
    FingerTutorialStage::Initialize(behavior);
    mainMenuCanvasWindow = FindWindowAs<UI::IMainMenuTutorialWindow>(
        canvasService, UI::ScreenWindowNames::MainMenuCanvasWindow);
    backgroundAction = [this] {
        if (UI::ITutorialCanvasWindow* window = TutorialWindow()) window->BackgroundFingerShow();
    };
    // Without the menu or its panel, screenPosition keeps its earlier value and the popup is still
    // opened below.
    if (mainMenuCanvasWindow)
        TryGetElementPosition(mainMenuCanvasWindow->StartGamePanelTransform(), "tap-to-start panel",
                              screenPosition);
    OpenFingerPopupWindow(true, [this] { OnStartGameTap(); });
}

void LeagueTutorialStage4::OnStartGameTap() {
    if (tutorialAnalyticsController) tutorialAnalyticsController->SendEventBeginSecondBattle();
    if (gameAnalyticsTutorialAnalyticsController)
        gameAnalyticsTutorialAnalyticsController->SendEventTutorialUpgradeStrength(
            GAProgressionStatus::Complete);
    SetUpgradeButtonsVisible(mainMenuCanvasWindow, true);
    if (!mainMenuCanvasWindow) return;
    // Calling an empty std::function throws, so a menu that offers no start action ends the step
    // here.
    if (std::function<void()> startGame = mainMenuCanvasWindow->GetTutorialStartGameAction())
        startGame();
}

}  // namespace Brawnex::Tutorial
