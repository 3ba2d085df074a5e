#pragma once
// A hockey goal the AI throws at that harms nobody: a fighter that lands in
// it sounds the goal horn where its body is and flashes the goal's lamp,
// enabled or not.

#include "engine/core/Ref.h"
#include "world/traps/FakeKillTrap.h"
#include "world/traps/GoalSignalController.h"

namespace Brawnex::Traps {

class HockeyGoalFakeKillTrap final : public FakeKillTrap {
public:
    void OnCharacterTrapIn(Characters::CharacterControl& character) override;

    template <class V>
    void Fields(V& v) {
        FakeKillTrap::Fields(v);
        v("goalSignal", goalSignal);
    }

    engine::Ref<GoalSignalController> goalSignal;
};

}  // namespace Brawnex::Traps
