#pragma once
// The fight tutorial's fifth stage: waits for the end of the battle after the
// tutorial battle, then has the main menu skip its next coin fly-in and the
// popups after it.

#include "engine/core/Event.h"
#include "services/tutorial/WaitActionTutorialStage.h"

namespace Brawnex::Tutorial {

class FightTutorialStage5 : public WaitActionTutorialStage {
public:
    void Initialize(TutorialBehavior& behavior) override;
    bool IsGameContinue() const override { return true; }

private:
    void OnBattleEnd();

    engine::EventHandle endHandle_{};
};

}  // namespace Brawnex::Tutorial
