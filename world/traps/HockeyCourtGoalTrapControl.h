#pragma once
// A hockey goal that is a kill trap. While it is disabled it catches fighters
// instead of killing them: each new one flashes the goal's lamp and counts.
// The count and the lamp reset when it starts and through DisableAllLamps (a
// scene event target).

#include "engine/core/Ref.h"
#include "world/traps/GoalSignalController.h"
#include "world/traps/KillTrap.h"

namespace Brawnex::Traps {

class HockeyCourtGoalTrapControl final : public KillTrap {
public:
    /// The kill trap's start step, then the count and the lamp reset.
    void Start() override;
    void OnCharacterTrapIn(Characters::CharacterControl& character) override;
    void DisableAllLamps();

    /// Fighters caught while disabled since the last reset.
    int DeathCounter() const { return deathCounter; }

    template <class V>
    void Fields(V& v) {
        KillTrap::Fields(v);
        v("goalSignalController", goalSignalController);
    }

    engine::Ref<GoalSignalController> goalSignalController;

private:
    int deathCounter = 0;
};

}  // namespace Brawnex::Traps
