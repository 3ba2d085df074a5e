#include "services/tutorial/FightTutorialStage4.h"

#include <utility>

namespace Brawnex::Tutorial {

void FightTutorialStage4::Initialize(TutorialBehavior& behavior) {
    WaitActionTutorialStage::Initialize(behavior);
    if (!battleService) return;
    readyHandle_ = battleService->OnBattleReady().Subscribe([this](IBattleContext&) {
        battleService->OnBattleReady().Unsubscribe(std::exchange(readyHandle_, {}));
        Unsleep();
    });
}

}  // namespace Brawnex::Tutorial
