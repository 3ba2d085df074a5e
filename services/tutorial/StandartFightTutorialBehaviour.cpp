/*
 * Starts the tutorial battle from a coroutine and returns to the menu if the battle cannot be
 * prepared. OnInitialized launches OpenTutorialRoutine, which begins the battle in
 * ActivateBattleWithABTest and swaps the windows in ActivateTutorial only when that succeeds.
 * After that the battle service's events take over: ready ends the watching, failure undoes the
 * window swap. isTutorialActivated_ tells a failure during the begin call from a later one.
 */
#include "services/tutorial/StandartFightTutorialBehaviour.h"

#include <utility>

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
    // Subscribed before BeginBattle because preparation can fail inside that call, and a later
    // subscription would miss it.
    failedHandle_ = battleService->OnBattlePrepareFailed().Subscribe(
        [this](const std::string&) { OnBattlePrepareFailed(); });
    readyHandle_ = battleService->OnBattleReady().Subscribe(
        [this](IBattleContext&) { StopWatchingPreparation(); });
    battleService->BeginBattle(std::move(context));
    // Its arena could not be set up at once: the menu stays.
    if (!battleService->BattleContext()) return false;
    Begin();
    return true;
}

// Both event handlers lead here, so this can run while one of the two events is being raised.
// std::exchange clears the stored handle in the same step, so a second call does not reuse it.
void StandartFightTutorialBehaviour::StopWatchingPreparation() {
    if (!battleService) return;
    battleService->OnBattlePrepareFailed().Unsubscribe(std::exchange(failedHandle_, {}));
    battleService->OnBattleReady().Unsubscribe(std::exchange(readyHandle_, {}));
}

void StandartFightTutorialBehaviour::OnBattlePrepareFailed() {
    StopWatchingPreparation();
    // Failed at once: nothing was begun or hidden yet.
    if (!isTutorialActivated_) return;
    // With the flag cleared, a further failure call stops at the check above instead of restoring
    // the menu again.
    isTutorialActivated_ = false;
    Stop();
    HideWindow(*canvasService, Names::StartBattleTimerCanvasWindow, true);
    ShowWindow(*canvasService, Names::MainMenuCanvasWindow, false);
    ShowWindow(*canvasService, Names::FighterPreviewCanvasWindow, false);
}

void StandartFightTutorialBehaviour::ActivateTutorial() {
    isTutorialActivated_ = true;
    HideWindow(*canvasService, Names::MainMenuCanvasWindow, true);
    HideWindow(*canvasService, Names::FighterPreviewCanvasWindow, true);
    ShowWindow(*canvasService, Names::StartBattleTimerCanvasWindow, false);
}

}  // namespace Brawnex::Tutorial
