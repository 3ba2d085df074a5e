/*
 * Chases the attack target and picks the follow-up state on arrival. The target's body is fetched
 * anew at every update, so the chase follows a moving fighter, and a lost target ends it before
 * any steering is set.
 */
#include "ai/robot_teacher/RobotTeacherMoveToAttackTargetState.h"

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/robot_teacher/RobotTeacherAttackTargetState.h"
#include "ai/robot_teacher/RobotTeacherGrabAndDropTargetState.h"
#include "ai/robot_teacher/RobotTeacherReturnToIdlePointState.h"
#include "ai/robot_teacher/RobotTeacherSteering.h"

namespace Brawnex::AI {

using namespace RobotTeacherSteering;

RobotTeacherMoveToAttackTargetState::RobotTeacherMoveToAttackTargetState(
    Characters::ICharacterEntity& robot, const Characters::AiInputParameters& aiInputParameters,
    const RobotTeacherParameters& parameters)
    : AiCharacterBaseLogicState(robot, aiInputParameters), parameters(parameters) {}

engine::Transform* RobotTeacherMoveToAttackTargetState::TargetTransform() const {
    return MainBodyTransform(AttackTarget(characterEntity));
}

// Hands the body to the base class as well, in addition to the override above.
void RobotTeacherMoveToAttackTargetState::OnStateBegin() { SetTargetTransform(TargetTransform()); }

void RobotTeacherMoveToAttackTargetState::OnStateSyncUpdate() {
    Characters::ICharacterEntity* target = AttackTarget(characterEntity);
    engine::Transform* body = TargetTransform();
    // Checked first, since the distance below reads the body's position.
    if (!IsAlive(target) || !body) {
        ForgetDeadTarget(characterEntity);
        aiStateMachineBehaviour->SwitchState<RobotTeacherReturnToIdlePointState>();
        return;
    }
    SetMoveDirection(GetMovementDirectionWithNavigation());
    SetRotationDirection(GetRotationDirection());
    // Measured in full, height included: at an attack distance of 1 m, a fighter straight above at
    // 1.2 m is still out of reach.
    const float distance = (body->position() - RobotPosition(characterEntity)).magnitude();
    if (distance > parameters.AttackDistance()) return;
    // Decided on arrival, so a fighter that wakes during the drive is punched, not grabbed.
    if (IsConscious(target))
        aiStateMachineBehaviour->SwitchState<RobotTeacherAttackTargetState>();
    else
        aiStateMachineBehaviour->SwitchState<RobotTeacherGrabAndDropTargetState>();
}

engine::Vector3 RobotTeacherMoveToAttackTargetState::GetRotationDirection() {
    const engine::Transform* body = TargetTransform();
    return body ? HorizontalDirection(characterEntity, body->position()) : RotationDirection();
}

}  // namespace Brawnex::AI
