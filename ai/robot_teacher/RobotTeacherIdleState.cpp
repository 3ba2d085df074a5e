/*
 * Times the cleaning pause between two searches. OnStateBegin and OnStateEnd switch the cleaning
 * animation on and off as a pair, while OnStateSyncUpdate holds the robot still and counts up to
 * the limit.
 */
#include "ai/robot_teacher/RobotTeacherIdleState.h"

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/robot_teacher/RobotTeacherAnimationComponent.h"
#include "ai/robot_teacher/RobotTeacherSearchTargetState.h"
#include "engine/core/Time.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"

namespace Brawnex::AI {

RobotTeacherIdleState::RobotTeacherIdleState(
    Characters::ICharacterEntity& robot, const Characters::AiInputParameters& aiInputParameters,
    const RobotTeacherParameters& parameters,
    const Characters::IDataHoldable<RobotTeacherMovePointsData>& movePoints)
    : AiCharacterBaseLogicState(robot, aiInputParameters),
      robotTeacherParameters(parameters),
      deskTransform(movePoints.Data().DeskTransform()) {}

void RobotTeacherIdleState::OnStateBegin() {
    // Reset on entry so that a second visit waits the full time again.
    idleWaitingTime = 0.0f;
    // The cast gives null for a missing or different animation component, and the state then runs
    // without the animation.
    if (auto* animation = dynamic_cast<RobotTeacherAnimation*>(
            characterEntity.CharacterAnimationComponent()))
        animation->PlayAnimation(RobotTeacherAnimationType::Action::Cleaning, true);
    if (auto* attack = characterEntity.CharacterAttackComponent()) attack->DisableHandAttack();
}

void RobotTeacherIdleState::OnStateSyncUpdate() {
    SetMoveDirection(engine::Vector3::zero());
    SetRotationDirection(GetRotationDirection());
    idleWaitingTime += engine::Time::deltaTime();
    // Steps of 0.02 s reach a limit of 20 s after about 1000 updates; a limit of 0 leaves on the
    // first one.
    if (idleWaitingTime >= robotTeacherParameters.IdleTimeMax())
        aiStateMachineBehaviour->SwitchState<RobotTeacherSearchTargetState>();
}

void RobotTeacherIdleState::OnStateEnd() {
    if (auto* animation = dynamic_cast<RobotTeacherAnimation*>(
            characterEntity.CharacterAnimationComponent()))
        animation->PlayAnimation(RobotTeacherAnimationType::Action::Cleaning, false);
}

engine::Vector3 RobotTeacherIdleState::GetRotationDirection() {
    // The desk point's coordinates, taken as the direction to face.
    const engine::Transform* desk = deskTransform.get();
    // Without a desk the last requested direction is kept.
    return desk ? desk->position() : RotationDirection();
}

}  // namespace Brawnex::AI
