#include "services/tutorial/FightTutorialStage3.h"

#include <utility>

namespace Brawnex::Tutorial {

using Services::Analytics::GAProgressionStatus;

void FightTutorialStage3::Initialize(TutorialBehavior& behavior) {
    WaitActionTutorialStage::Initialize(behavior);
    if (!battleService) return;
    endHandle_ = battleService->OnBattleEnd().Subscribe(
        [this](IBattleContext&, BattleResult, BattleEndReason) { OnBattleEnd(); });
}

void FightTutorialStage3::OnBattleEnd() {
    if (tutorialAnalyticsController) tutorialAnalyticsController->SendEventVictoryInArena();
    if (auto* progression = gameAnalyticsTutorialAnalyticsController) {
        progression->SendEventTutorialCameToArena(GAProgressionStatus::Complete);
        progression->SendEventTutorialOpenArena(GAProgressionStatus::Start);
    }
    battleService->OnBattleEnd().Unsubscribe(std::exchange(endHandle_, {}));
    Unsleep();
}

}  // namespace Brawnex::Tutorial
