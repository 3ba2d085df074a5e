/*
 * Runs the close-combat phase of the robot: beginning the state turns on the hands and the punch
 * animation, and ending it turns both off again. Each synchronous update checks the target in a
 * fixed order, first whether it is still there and alive, then whether it is in reach, then
 * whether it is conscious. The first failed check picks the next state; otherwise the robot only
 * refreshes its facing.
 */
#include "ai/robot_teacher/RobotTeacherAttackTargetState.h"

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/robot_teacher/RobotTeacherAnimationComponent.h"
#include "ai/robot_teacher/RobotTeacherGrabAndDropTargetState.h"
#include "ai/robot_teacher/RobotTeacherMoveToAttackTargetState.h"
#include "ai/robot_teacher/RobotTeacherReturnToIdlePointState.h"
#include "ai/robot_teacher/RobotTeacherSteering.h"

namespace Brawnex::AI {

using namespace RobotTeacherSteering;

RobotTeacherAttackTargetState::RobotTeacherAttackTargetState(
    Characters::ICharacterEntity& robot, const Characters::AiInputParameters& aiInputParameters,
    const RobotTeacherParameters& parameters)
    : AiCharacterBaseLogicState(robot, aiInputParameters), parameters(parameters) {}

void RobotTeacherAttackTargetState::PlayPunch(bool isActive) {
    if (auto* animation =
            dynamic_cast<RobotTeacherAnimation*>(characterEntity.CharacterAnimationComponent()))
        animation->PlayAnimation(RobotTeacherAnimationType::Action::Punch, isActive);
}

void RobotTeacherAttackTargetState::OnStateBegin() {
    // The body transform is stored once here, whereas the update reads the attack target anew on
    // each step.
    SetTargetTransform(MainBodyTransform(AttackTarget(characterEntity)));
    if (auto* attack = characterEntity.CharacterAttackComponent()) attack->EnableHandAttack();
    PlayPunch(true);
}

void RobotTeacherAttackTargetState::OnStateSyncUpdate() {
    Characters::ICharacterEntity* target = AttackTarget(characterEntity);
    engine::Transform* body = TargetTransform();
    // The three tests share one exit, because without a living target and its transform there is
    // nothing to face or hit. Returning here also keeps the null body from being dereferenced
    // below.
    if (!target || !IsAlive(target) || !body) {
        ForgetDeadTarget(characterEntity);
        aiStateMachineBehaviour->SwitchState<RobotTeacherReturnToIdlePointState>();
        return;
    }
    // Squared distance against the reach itself, as the approach's handover
    // has always been tuned.
    if ((body->position() - RobotPosition(characterEntity)).sqrMagnitude() >
        parameters.AttackDistance()) {
        // Because the left side is squared, an AttackDistance of 4 keeps the robot here up to 2
        // units away; at 3 units, 9 > 4 leads to this switch.
        aiStateMachineBehaviour->SwitchState<RobotTeacherMoveToAttackTargetState>();
        return;
    }
    // Facing is refreshed before the consciousness test, so it is current even on the step that
    // moves on to the grab.
    SetRotationDirection(GetRotationDirection());
    if (!IsConscious(target))
        aiStateMachineBehaviour->SwitchState<RobotTeacherGrabAndDropTargetState>();
}

// Without a body to aim at, the present direction is returned, so the robot holds its facing.
engine::Vector3 RobotTeacherAttackTargetState::GetRotationDirection() {
    const engine::Transform* body = TargetTransform();
    return body ? HorizontalDirection(characterEntity, body->position()) : RotationDirection();
}

// Mirrors OnStateBegin, so whichever switch ends the state, the hands and the punch flag do not
// stay on.
void RobotTeacherAttackTargetState::OnStateEnd() {
    if (auto* attack = characterEntity.CharacterAttackComponent()) attack->DisableHandAttack();
    PlayPunch(false);
}

}  // namespace Brawnex::AI
