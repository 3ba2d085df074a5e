/*
 * Subscribes once to the battle's end, whose handler flags the main menu and then wakes the stage.
 */
#include "services/tutorial/FightTutorialStage5.h"

#include "services/tutorial/TutorialWindows.h"
#include "ui/screens/contracts/IMainMenuTutorialWindow.h"
#include "ui/screens/contracts/ScreenWindowNames.h"

namespace Brawnex::Tutorial {

void FightTutorialStage5::Initialize(TutorialBehavior& behavior) {
    if (battleService)
        engine::SubscribeOnce(battleService->OnBattleEnd(), endHandle_, [this] { OnBattleEnd(); });
    WaitActionTutorialStage::Initialize(behavior);
}

void FightTutorialStage5::OnBattleEnd() {
    // Looked up only when the battle ends; if the window is absent the flag is skipped and the
    // stage still wakes.
    if (auto* mainMenu = FindWindowAs<UI::IMainMenuTutorialWindow>(
            canvasService, UI::ScreenWindowNames::MainMenuCanvasWindow))
        mainMenu->SetIsTutorialCompleted(true);
    Unsleep();
}

}  // namespace Brawnex::Tutorial
