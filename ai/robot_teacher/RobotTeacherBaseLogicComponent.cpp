/*
 * Replaces the general AI step with a fixed sequence for the robot: finish the asynchronous
 * update, run the current state, copy its directions, apply a switch, move, then start the next
 * asynchronous update. Construction only forwards its arguments to the base class.
 */
#include "ai/robot_teacher/RobotTeacherBaseLogicComponent.h"

#include "ai/locations/AiCharacterLocationActivityState.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::AI {

RobotTeacherBaseLogicComponent::RobotTeacherBaseLogicComponent(
    IBattleService& battleService, Characters::ICharacterEntity& characterEntity,
    const Characters::IDataHoldable<Characters::CharacterBodyData>& characterBodyDataHoldable,
    engine::TickableManager& tickableManager, States states)
    : AiCharacterBaseLogicComponent(battleService, characterEntity, characterBodyDataHoldable,
                                    tickableManager, std::move(states), {}) {}

// This body runs before the base destructor, so the update is cancelled while the base part is
// still whole.
RobotTeacherBaseLogicComponent::~RobotTeacherBaseLogicComponent() { CancelAsyncUpdate(); }

void RobotTeacherBaseLogicComponent::HandleBaseLogic() {
    // The join must come first, since the lines below touch the current state.
    JoinAsyncUpdate();
    if (Characters::IAiCharacterBaseLogicState* state = CurrentState()) state->OnStateSyncUpdate();
    CopyCurrentStateDirections();
    // Directions are copied before the switch, so this step's movement uses those of the state
    // that has just run.
    ApplyPendingSwitch();
    const auto* conscious = characterEntity.CharacterConsciousEffectComponent();
    if (!battleService.IsBattlePaused() && (!conscious || conscious->IsConscious())) {
        if (IsWalk())
            Walk();
        else
            Idle();
    }
    StartAsyncUpdate();
}

}  // namespace Brawnex::AI
