/*
 * Picks the shark's next move in the chase. Each update looks for the nearest fighter, then tries
 * to leave, to bite and to hop, in that order, and the first that applies ends the step. The bite,
 * steering, falling and hop timing come from SharkCoastState; this class adds the hop aim and the
 * hop count.
 */
#include "ai/shark/SharkChaseState.h"

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/shark/SharkBackState.h"
#include "ai/shark/SharkFighters.h"

namespace Brawnex::AI {

SharkChaseState::SharkChaseState(Characters::ICharacterEntity& shark,
                                 const Characters::AiInputParameters& aiInputParameters,
                                 const SharkParameters& parameters, SharkCoordinator&,
                                 const Characters::IDataHoldable<SharkHolderData>&,
                                 IBattleService& battle)
    : SharkCoastState(shark, aiInputParameters, parameters, battle) {}

void SharkChaseState::OnStateBegin() {
    jumpCount = 0;
    SharkCoastState::OnStateBegin();
}

void SharkChaseState::OnStateSyncUpdate() {
    float s = 0;
    Characters::ICharacterEntity* fighter = FindNearestPlayer(battleService, characterEntity, s);
    if (!fighter || jumpCount >= sharkParameters.MaxChaseJumps) {
        aiStateMachineBehaviour->SwitchState<SharkBackState>();
        return;
    }
    const engine::Vector3 d = (BodyPosition(*fighter) - BodyPosition(characterEntity)).normalized();
    bool killed = false;
    if (TryBite(*fighter, s, d, false, killed)) {
        if (killed) aiStateMachineBehaviour->SwitchState<SharkBackState>();
        return;
    }
    ChaseNearestPlayer(*fighter, s, d);
}

void SharkChaseState::ChaseNearestPlayer(Characters::ICharacterEntity& fighter, float s,
                                         const engine::Vector3& d) {
    SteerByGround(d);
    const engine::Vector3 flat(d.x, 0.0f, d.z);
    const engine::Vector3 self = BodyPosition(characterEntity);
    engine::Vector3 target;
    // The reach is tested first, since the limits are squared distances checked from near to far.
    // A DistanceOfJump of 4 and a DistanceToThrowOnCoast of 9 give a limit of 36, so a fighter up
    // to 6 m away is aimed at directly.
    if (s <= sqrDistanceToAttack)
        target = self;
    else if (s <= sqrDistanceToJump)
        target = BodyPosition(fighter) - flat * sharkParameters.JumpPointOffset;
    else
        target = self + flat * distanceToJump;
    FallWhenAir(2.0f);
    if (TryHop(target)) ++jumpCount;
}

}  // namespace Brawnex::AI
