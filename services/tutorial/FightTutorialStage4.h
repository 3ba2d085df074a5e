#pragma once
// The fight tutorial's fourth stage: waits for the next battle to be ready.

#include "engine/core/Event.h"
#include "services/tutorial/WaitActionTutorialStage.h"

namespace Brawnex::Tutorial {

class FightTutorialStage4 : public WaitActionTutorialStage {
public:
    void Initialize(TutorialBehavior& behavior) override;
    bool IsGameContinue() const override { return true; }

private:
    engine::EventHandle readyHandle_{};
};

}  // namespace Brawnex::Tutorial
