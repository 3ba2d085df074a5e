/*
 * Drives the patrol, one step per synchronous update. Beginning the state picks the nearest move
 * point and aims at its successor; each update first asks the coordinator for leave to go ashore
 * and otherwise swims on. Construction adds the shark to the coordinator's static list, which has
 * to happen before the coordinator can choose it.
 */
#include "ai/shark/SharkSwimState.h"

#include <limits>

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/shark/SharkFighters.h"
#include "ai/shark/SharkThrowState.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"

namespace Brawnex::AI {

SharkSwimState::SharkSwimState(Characters::ICharacterEntity& shark,
                               const Characters::AiInputParameters& aiInputParameters,
                               const SharkParameters& parameters, SharkCoordinator& coordinator,
                               const Characters::IDataHoldable<SharkHolderData>& holder)
    : AiCharacterBaseLogicState(shark, aiInputParameters),
      sharkParameters(parameters),
      sharkCoordinator(coordinator),
      sharkHolderData(holder.Data()) {
    SharkCoordinator::RegisterShark(shark);
}

// Wraps to the start of the loop: with 4 points, 2 gives 3 and 3 gives 0. With one point or none
// the result is 0, so callers still check the index against the size.
int SharkSwimState::NextIndex(int index) const {
    const int count = static_cast<int>(sharkHolderData.MovePoints().size());
    return index + 1 >= count ? 0 : index + 1;
}

void SharkSwimState::OnStateBegin() {
    if (engine::Rigidbody* body = characterEntity.CharacterRigidbody()) body->SetUseGravity(false);
    const auto& points = sharkHolderData.MovePoints();
    const engine::Vector3 from = BodyPosition(characterEntity);
    float best = std::numeric_limits<float>::max();
    // Stays 0 when no usable point exists. Otherwise, if point 3 of 4 is the nearest, the shark
    // heads for point 0.
    currentPointIndex = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) continue;
        const float d = (points[i]->position() - from).sqrMagnitude();
        if (d < best) {
            best = d;
            currentPointIndex = static_cast<int>(i);
        }
    }
    nextPointIndex = NextIndex(currentPointIndex);
}

void SharkSwimState::OnStateSyncUpdate() {
    const Characters::ICharacterPickUpComponent* jaws = characterEntity.CharacterPickUpComponent();
    // The jaws are tested before the request because a granted request has side effects: it claims
    // the coast and restarts the cooldown. A shark with a victim in its jaws must not claim it.
    if ((!jaws || !jaws->HasActiveItem()) && sharkCoordinator.TryThrowOnCoast(characterEntity)) {
        aiStateMachineBehaviour->SwitchState<SharkThrowState>();
        return;
    }
    const auto& points = sharkHolderData.MovePoints();
    // Covers an empty loop, where the index 0 is already out of range, and a point that no longer
    // exists.
    if (nextPointIndex >= static_cast<int>(points.size()) || !points[nextPointIndex]) return;
    const engine::Vector3 d =
        (points[nextPointIndex]->position() - BodyPosition(characterEntity)).normalized();
    if (Characters::ICharacterMotionComponent* motion = characterEntity.CharacterMotionComponent()) {
        motion->Move(d);
        motion->Rotate(d);
    }
    if (IsChangePointReached()) {
        // The point just reached becomes the current one, and the target moves one further: 2 and
        // 3 become 3 and 0 in a loop of 4.
        currentPointIndex = NextIndex(currentPointIndex);
        nextPointIndex = NextIndex(currentPointIndex);
    }
}

bool SharkSwimState::IsChangePointReached() const {
    const auto& points = sharkHolderData.MovePoints();
    if (nextPointIndex >= static_cast<int>(points.size()) || !points[nextPointIndex]) return false;
    return (characterEntity.Position() - points[nextPointIndex]->position()).sqrMagnitude() <
           POINT_REACHED_DISTANCE;
}

// The reset is class-wide, so tearing down one shark's state empties the list for all sharks and
// frees the coast.
void SharkSwimState::Deinitialize() {
    SharkCoordinator::Deinitiliaze();
    AiCharacterBaseLogicState::Deinitialize();
}

}  // namespace Brawnex::AI
