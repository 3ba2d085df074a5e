#include "services/tutorial/FightTutorialStage5.h"

#include <utility>

#include "services/tutorial/TutorialWindows.h"
#include "ui/screens/contracts/IMainMenuTutorialWindow.h"
#include "ui/screens/contracts/ScreenWindowNames.h"

namespace Brawnex::Tutorial {

void FightTutorialStage5::Initialize(TutorialBehavior& behavior) {
    if (battleService) {
        endHandle_ = battleService->OnBattleEnd().Subscribe(
            [this](IBattleContext&, BattleResult, BattleEndReason) { OnBattleEnd(); });
    }
    WaitActionTutorialStage::Initialize(behavior);
}

void FightTutorialStage5::OnBattleEnd() {
    battleService->OnBattleEnd().Unsubscribe(std::exchange(endHandle_, {}));
    if (auto* mainMenu = FindWindowAs<UI::IMainMenuTutorialWindow>(
            canvasService, UI::ScreenWindowNames::MainMenuCanvasWindow))
        mainMenu->SetIsTutorialCompleted(true);
    Unsleep();
}

}  // namespace Brawnex::Tutorial
