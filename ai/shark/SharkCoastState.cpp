/*
 * Holds the moves the states ashore build their updates from. A state's update finds a fighter,
 * tries TryBite, then steers, falls and hops, and these helpers share two pieces of state:
 * lastJumpTime, which spaces hops and bites, and rigidbodyConstraints, the flags the body had on
 * entry. OnStateBegin must run before the helpers so that both are set, and OnStateEnd undoes what
 * they left on the body and the motion component.
 */
#include "ai/shark/SharkCoastState.h"

#include "ai/shark/SharkAnimationType.h"
#include "ai/shark/SharkFighters.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"
#include "fighters/contracts/components/ICharacterRaycastComponent.h"
#include "fighters/contracts/components/ICharacterTossComponent.h"

namespace Brawnex::AI {

namespace {
using Animation =
    Characters::ICharacterAnimationComponent<SharkAnimationType::Action, SharkAnimationType::Value>;
}  // namespace

SharkCoastState::SharkCoastState(Characters::ICharacterEntity& shark,
                                 const Characters::AiInputParameters& aiInputParameters,
                                 const SharkParameters& parameters, IBattleService& battle)
    : AiCharacterBaseLogicState(shark, aiInputParameters),
      sharkParameters(parameters),
      battleService(battle),
      distanceToJump(parameters.DistanceOfJump),
      sqrDistanceToJump(parameters.DistanceOfJump * parameters.DistanceToThrowOnCoast),
      sqrDistanceToAttack(parameters.AttackDistance * parameters.AttackDistance) {}

// The flags have to be read before SteerByGround adds its x and z locks; saved later, they would
// carry the locks into the air and into the next state. Without a body the previous value stays.
void SharkCoastState::OnStateBegin() {
    if (engine::Rigidbody* body = characterEntity.CharacterRigidbody())
        rigidbodyConstraints = body->constraints();
    lastJumpTime = engine::Time::time();
}

// A shark on the ground has a rotation multiplier of 0 and a locked x and z, so without this reset
// the next state would start unable to turn or travel.
void SharkCoastState::OnStateEnd() {
    if (auto* motion = characterEntity.CharacterMotionComponent()) {
        motion->SetRotationSpeedMultiplier(1.0f);
        motion->SetMoveSpeedMultiplier(1.0f);
    }
    if (engine::Rigidbody* body = characterEntity.CharacterRigidbody())
        body->SetConstraints(rigidbodyConstraints);
}

bool SharkCoastState::IsHopping() const {
    const auto* toss = characterEntity.CharacterTossComponent();
    return toss && toss->IsTossActive();
}

bool SharkCoastState::TryBite(Characters::ICharacterEntity& fighter, float s,
                              const engine::Vector3& d, bool turn, bool& killed) {
    // Cleared first, so a caller reads false on the path that does not bite as well.
    killed = false;
    if (!IsWithinBite(sharkParameters, characterEntity, d, s)) return false;
    auto* motion = characterEntity.CharacterMotionComponent();
    if (turn && motion) motion->Rotate(d);
    // A chasing shark may still carry the ground locks from an earlier step, and they would hold
    // back the lunge.
    if (!turn)
        if (engine::Rigidbody* body = characterEntity.CharacterRigidbody())
            body->SetConstraints(rigidbodyConstraints);
    if (motion) {
        motion->SetRotationSpeedMultiplier(sharkParameters.FlyRotationSpeedMultiplier);
        motion->Move(d);
    }
    // Both sides are squared: with a KillDistance of 1.5 the limit is 2.25, and a fighter at
    // exactly that value is lunged at but not killed.
    if (s < sharkParameters.KillDistance * sharkParameters.KillDistance) {
        KillFighterByBite(characterEntity, fighter);
        killed = true;
    }
    // A bite restarts the hop delay too, whether or not it killed.
    lastJumpTime = engine::Time::time();
    return true;
}

void SharkCoastState::SteerByGround(const engine::Vector3& d) {
    auto* motion = characterEntity.CharacterMotionComponent();
    const bool hopping = IsHopping();
    if (motion)
        motion->SetRotationSpeedMultiplier(hopping ? sharkParameters.FlyRotationSpeedMultiplier
                                                   : 0.0f);
    engine::Rigidbody* body = characterEntity.CharacterRigidbody();
    if (hopping) {
        if (motion) motion->Rotate(d);
        if (body) body->SetConstraints(rigidbodyConstraints);
    } else if (body) {
        // Built from the saved flags and not the body's current ones, so repeated steps do not
        // pile up locks. The y axis gets no lock here, which leaves FallWhenAir free to bring the
        // shark down.
        body->SetConstraints(rigidbodyConstraints | engine::RigidbodyConstraints::FreezePositionX |
                             engine::RigidbodyConstraints::FreezePositionZ);
    }
}

void SharkCoastState::FallWhenAir(float times) {
    // A running hop gives its own Move each frame, and a downward one from here would compete with
    // it.
    if (IsHopping()) return;
    const auto* raycast = characterEntity.CharacterRaycastComponent();
    if (raycast && raycast->IsOnGround()) return;
    if (auto* motion = characterEntity.CharacterMotionComponent())
        motion->Move(engine::Vector3::down() * times);
}

bool SharkCoastState::TryHop(const engine::Vector3& target) {
    // Asked for before the delay test, so the path is requested on each call, also on those that
    // do not hop.
    const engine::Vector3 to = GetNavMeshPath(target);
    if (engine::Time::time() - lastJumpTime < sharkParameters.DelayBeforeJump) return false;
    if (auto* toss = characterEntity.CharacterTossComponent()) {
        // The height factor is the square of the parameter: a JumpForce.y of 3 gives 9. The toss
        // component reads just the y of this vector.
        const float y = sharkParameters.JumpForce.y;
        toss->Fly(to, engine::Vector3(0.0f, y * y, 0.0f));
    }
    if (auto* animation = dynamic_cast<Animation*>(characterEntity.CharacterAnimationComponent()))
        animation->PlayAnimation(SharkAnimationType::Action::Jump, true);
    // Timed from take-off, not from landing, so the flight itself counts towards the delay.
    lastJumpTime = engine::Time::time();
    return true;
}

}  // namespace Brawnex::AI
