/*
 * Wakes the stage after base initialisation, because GameTutorialStage::Initialize sets isSleep.
 */
#include "services/tutorial/FightTutorialStage2.h"

namespace Brawnex::Tutorial {

void FightTutorialStage2::Initialize(TutorialBehavior& behavior) {
    VideoTutorialStage::Initialize(behavior);
    Unsleep();
}

}  // namespace Brawnex::Tutorial
