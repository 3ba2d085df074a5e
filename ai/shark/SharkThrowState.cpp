/*
 * Steers a shark that has been granted the coast to the shared throw point and hands over to the
 * chase state on arrival. The target is not stored here but read from the coordinator on each
 * update. It stays the same during the swim as long as the coast flag is up, since TryThrowOnCoast
 * then returns before choosing a new point.
 */
#include "ai/shark/SharkThrowState.h"

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/shark/SharkChaseState.h"
#include "ai/shark/SharkFighters.h"
#include "engine/core/Transform.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"

namespace Brawnex::AI {

// The arrival radius is squared once, so updates compare it without a square root: a radius of 2
// becomes 4.
SharkThrowState::SharkThrowState(Characters::ICharacterEntity& shark,
                                 const Characters::AiInputParameters& aiInputParameters,
                                 const SharkParameters& parameters, SharkCoordinator& coordinator,
                                 const Characters::IDataHoldable<SharkHolderData>& holder)
    : AiCharacterBaseLogicState(shark, aiInputParameters),
      sharkParameters(parameters),
      sharkCoordinator(coordinator),
      sharkHolderData(holder.Data()),
      sqrDistanceToThrow(parameters.DistanceToThrowOnCoast * parameters.DistanceToThrowOnCoast) {}

void SharkThrowState::OnStateSyncUpdate() {
    // Read anew each time, as a coordinator reset can clear it between two updates.
    engine::Transform* point = SharkCoordinator::BestThrowPoint();
    if (!point) {
        // The point went with its arena: nothing to swim to but the chase.
        aiStateMachineBehaviour->SwitchState<SharkChaseState>();
        return;
    }
    const engine::Vector3 offset = point->position() - BodyPosition(characterEntity);
    if (offset.sqrMagnitude() < sqrDistanceToThrow) {
        aiStateMachineBehaviour->SwitchState<SharkChaseState>();
        return;
    }
    SwimToThrowPoint(offset.normalized());
}

void SharkThrowState::SwimToThrowPoint(const engine::Vector3& to) {
    if (Characters::ICharacterMotionComponent* motion = characterEntity.CharacterMotionComponent()) {
        motion->Move(to);
        motion->Rotate(to);
    }
}

}  // namespace Brawnex::AI
