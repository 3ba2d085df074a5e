/*
 * Goes to sleep in the base initialisation, then lets a one-time battle-ready event wake it.
 */
#include "services/tutorial/FightTutorialStage4.h"

namespace Brawnex::Tutorial {

void FightTutorialStage4::Initialize(TutorialBehavior& behavior) {
    WaitActionTutorialStage::Initialize(behavior);
    if (!battleService) return;
    engine::SubscribeOnce(battleService->OnBattleReady(), readyHandle_, [this] { Unsleep(); });
}

}  // namespace Brawnex::Tutorial
