#pragma once
// A stage that only waits for what its derived class wakes it on.

#include "services/tutorial/GameTutorialStage.h"

namespace Brawnex::Tutorial {

class WaitActionTutorialStage : public GameTutorialStage {};

}  // namespace Brawnex::Tutorial
