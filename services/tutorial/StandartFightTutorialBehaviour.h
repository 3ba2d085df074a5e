#pragma once
// The fight tutorial: on every start until it is completed, once the canvas is
// ready it begins the tutorial battle in place of the main menu (menu and
// fighter preview hidden, countdown shown) and plays its stages on the
// battle's events. When the battle's arena cannot be set up it stops and
// the main menu comes back.

#include "engine/core/Coroutine.h"
#include "services/battle/BattleContextCreatorController.h"
#include "services/tutorial/GameplayTutorialBehaviour.h"

namespace Brawnex::Tutorial {

class StandartFightTutorialBehaviour : public GameplayTutorialBehaviour {
public:
    /// Nothing when completed; otherwise starts the opening routine.
    void OnInitialized() override;

    template <class V>
    void Fields(V& v) {
        GameplayTutorialBehaviour::Fields(v);
    }

private:
    /// Waits for the canvas (once per frame), then the end of that frame.
    engine::Coroutine OpenTutorialRoutine();
    /// Begins the tutorial battle, then this tutorial; false (logged) when no
    /// tutorial battle can be made.
    bool ActivateBattleWithABTest();
    /// Hides the menu and the preview at once; shows the countdown.
    void ActivateTutorial();
    /// The tutorial battle's arena could not be set up: the tutorial stops
    /// and the player is back on the main menu.
    void OnBattlePrepareFailed();
    /// Leaves the battle's failure and ready events.
    void StopWatchingPreparation();

    BattleContextCreatorController* battleContextCreatorController = nullptr;
    engine::EventHandle failedHandle_, readyHandle_;
    bool isTutorialActivated_ = false;
};

}  // namespace Brawnex::Tutorial
