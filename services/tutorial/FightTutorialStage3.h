#pragma once
// The fight tutorial's third stage: waits for the end of the tutorial battle,
// won or lost, and reports the arena step as done.

#include "engine/core/Event.h"
#include "services/tutorial/WaitActionTutorialStage.h"

namespace Brawnex::Tutorial {

class FightTutorialStage3 : public WaitActionTutorialStage {
public:
    void Initialize(TutorialBehavior& behavior) override;
    bool IsGameContinue() const override { return true; }

private:
    void OnBattleEnd();

    engine::EventHandle endHandle_{};
};

}  // namespace Brawnex::Tutorial
