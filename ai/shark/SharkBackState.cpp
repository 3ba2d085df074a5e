/*
 * Brings the shark back from the coast to the sea. Entering the state fixes two goals, the nearest
 * move point and the nearest throw point. Each step then tries a bite, then the switch to
 * swimming, and hops on only if neither happened. Steering, biting and hopping come from the
 * shared coast state.
 */
#include "ai/shark/SharkBackState.h"

#include <limits>

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/shark/SharkFighters.h"
#include "ai/shark/SharkSwimState.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"

namespace Brawnex::AI {

namespace {
/// The first of the points nearest `from`; null without points.
engine::Transform* Nearest(const std::vector<engine::Ref<engine::Transform>>& points,
                           const engine::Vector3& from) {
    engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& point : points) {
        // Unset points are skipped, so a list holding nothing else gives null, like an empty one.
        if (!point) continue;
        const float d = (point->position() - from).sqrMagnitude();
        // The strict comparison keeps the earlier point when two are equally near.
        if (d < bestDistance) {
            bestDistance = d;
            best = point.get();
        }
    }
    return best;
}
}  // namespace

SharkBackState::SharkBackState(Characters::ICharacterEntity& shark,
                               const Characters::AiInputParameters& aiInputParameters,
                               const SharkParameters& parameters, SharkCoordinator& coordinator,
                               const Characters::IDataHoldable<SharkHolderData>& holder,
                               IBattleService& battle)
    : SharkCoastState(shark, aiInputParameters, parameters, battle),
      sharkCoordinator(coordinator),
      sharkHolderData(holder.Data()),
      sqrDistanceToThrow(parameters.DistanceToThrowOnCoast * parameters.DistanceToThrowOnCoast) {}

// The points are chosen once from the starting position, so the goal does not change while the
// shark hops.
void SharkBackState::OnStateBegin() {
    SharkCoastState::OnStateBegin();
    const engine::Vector3 self = BodyPosition(characterEntity);
    nearestThrowPoint = Nearest(sharkHolderData.ThrowPoints(), self);
    nearestMovePoint = Nearest(sharkHolderData.MovePoints(), self);
}

void SharkBackState::OnStateSyncUpdate() {
    if (TryToAttackAnyPlayer()) return;
    if (TryToSwim()) return;
    JumpBackAtSea();
}

// True ends the step. A missing pick-up component counts as empty jaws, so biting stays possible.
bool SharkBackState::TryToAttackAnyPlayer() {
    const auto* jaws = characterEntity.CharacterPickUpComponent();
    if (jaws && jaws->HasActiveItem()) return false;
    float s = 0;
    Characters::ICharacterEntity* fighter = FindNearestPlayer(battleService, characterEntity, s);
    if (!fighter) return false;
    const engine::Vector3 d = (BodyPosition(*fighter) - BodyPosition(characterEntity)).normalized();
    bool killed = false;
    return TryBite(*fighter, s, d, true, killed);
}

bool SharkBackState::TryToSwim() {
    engine::Transform* point = nearestMovePoint.get();
    // Without move points the shark has no sea to go back to: it swims at once.
    if (point &&
        (point->position() - BodyPosition(characterEntity)).sqrMagnitude() > sqrDistanceToThrow)
        return false;
    // The coordinator's answer is not used: the shark goes on to swim either way.
    sharkCoordinator.TryThrowSharkAtSea(characterEntity);
    aiStateMachineBehaviour->SwitchState<SharkSwimState>();
    return true;
}

// Runs only after TryToSwim returned false, which proves that nearestMovePoint is set; calling it
// earlier in the step would lose that guarantee.
void SharkBackState::JumpBackAtSea() {
    const engine::Vector3 self = BodyPosition(characterEntity);
    const engine::Vector3 v = nearestMovePoint->position() - self;
    const float a = v.sqrMagnitude();
    const engine::Vector3 n = v.normalized();
    SteerByGround(n);
    // Dropping the height shortens the vector on a slope: (0, 0.6, 0.8) becomes (0, 0, 0.8), so a
    // hop distance of 5 covers 4 m across.
    const engine::Vector3 flat(n.x, 0.0f, n.z);
    engine::Vector3 target;
    if (a <= sqrDistanceToJump && nearestThrowPoint)
        target = nearestThrowPoint->position() - flat * sharkParameters.JumpPointOffset;
    else
        target = self + flat * distanceToJump;
    FallWhenAir(1.0f);
    TryHop(target);
}

}  // namespace Brawnex::AI
