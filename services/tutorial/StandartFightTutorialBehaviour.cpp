#include "services/tutorial/StandartFightTutorialBehaviour.h"

#include "engine/log/Debug.h"
#include "services/tutorial/TutorialWindows.h"
#include "ui/screens/contracts/ScreenWindowNames.h"

namespace Brawnex::Tutorial {

namespace Names = UI::ScreenWindowNames;

void StandartFightTutorialBehaviour::OnInitialized() {
    if (IsTutorialCompleted()) return;
    StartRoutine(OpenTutorialRoutine());
}

engine::Coroutine StandartFightTutorialBehaviour::OpenTutorialRoutine() {
    co_await WaitForCanvasInitialized();
    co_await engine::WaitForEndOfFrame();
    if (!battleService) co_return;
    battleContextCreatorController =
        battleService->GetBattleController<BattleContextCreatorController>();
    if (!ActivateBattleWithABTest()) co_return;
    ActivateTutorial();
}

bool StandartFightTutorialBehaviour::ActivateBattleWithABTest() {
    std::shared_ptr<IBattleContext> context =
        battleContextCreatorController
            ? battleContextCreatorController->GenerateTutorialBattleContext()
            : nullptr;
    if (!context) {
        engine::Debug::LogError("Tutorial " + id +
                                ": no tutorial battle context; the tutorial does not begin");
        return false;
    }
    battleService->BeginBattle(std::move(context));
    Begin();
    return true;
}

void StandartFightTutorialBehaviour::ActivateTutorial() {
    HideWindow(*canvasService, Names::MainMenuCanvasWindow, true);
    HideWindow(*canvasService, Names::FighterPreviewCanvasWindow, true);
    ShowWindow(*canvasService, Names::StartBattleTimerCanvasWindow, false);
}

}  // namespace Brawnex::Tutorial
