/*
 * Sleeps until a one-time battle-end event, then sends its analytics and wakes, so the next poll
 * finishes the stage.
 */
#include "services/tutorial/FightTutorialStage3.h"

namespace Brawnex::Tutorial {

using Services::Analytics::GAProgressionStatus;

void FightTutorialStage3::Initialize(TutorialBehavior& behavior) {
    WaitActionTutorialStage::Initialize(behavior);
    if (!battleService) return;
    engine::SubscribeOnce(battleService->OnBattleEnd(), endHandle_, [this] { OnBattleEnd(); });
}

void FightTutorialStage3::OnBattleEnd() {
    if (tutorialAnalyticsController) tutorialAnalyticsController->SendEventVictoryInArena();
    if (auto* progression = gameAnalyticsTutorialAnalyticsController) {
        // Completes one progression step before starting the next; Unsleep runs even when both
        // controllers are null.
        progression->SendEventTutorialCameToArena(GAProgressionStatus::Complete);
        progression->SendEventTutorialOpenArena(GAProgressionStatus::Start);
    }
    Unsleep();
}

}  // namespace Brawnex::Tutorial
