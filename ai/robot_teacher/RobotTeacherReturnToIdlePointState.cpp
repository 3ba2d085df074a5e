/*
 * Steers the robot to its spawn point and hands over to RobotTeacherIdleState on arrival.
 * OnStateBegin stamps the time, and OnStateSyncUpdate measures its pause from that stamp before it
 * sets any direction.
 */
#include "ai/robot_teacher/RobotTeacherReturnToIdlePointState.h"

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/robot_teacher/RobotTeacherIdleState.h"
#include "ai/robot_teacher/RobotTeacherSteering.h"
#include "engine/core/Time.h"
#include "fighters/contracts/components/ICharacterSpawnComponent.h"

namespace Brawnex::AI {

using namespace RobotTeacherSteering;

RobotTeacherReturnToIdlePointState::RobotTeacherReturnToIdlePointState(
    Characters::ICharacterEntity& robot, const Characters::AiInputParameters& aiInputParameters)
    : AiCharacterBaseLogicState(robot, aiInputParameters) {}

engine::Transform* RobotTeacherReturnToIdlePointState::TargetTransform() const {
    const auto* spawn = characterEntity.CharacterSpawnComponent();
    return spawn ? spawn->SpawnPoint() : nullptr;
}

void RobotTeacherReturnToIdlePointState::OnStateBegin() {
    oneSecondToTakeUpCharacterOffset = engine::Time::time();
}

void RobotTeacherReturnToIdlePointState::OnStateSyncUpdate() {
    // Entered at time 10, the state sets no direction until time 11.
    if (engine::Time::time() - oneSecondToTakeUpCharacterOffset < 1.0f) return;
    const engine::Transform* post = TargetTransform();
    // Without a spawn point the state sets no directions and does not switch to idle.
    if (!post) return;
    SetMoveDirection(GetMovementDirectionWithNavigation());
    SetRotationDirection(GetRotationDirection());
    // The distance includes height, so a post one metre or more above or below the robot never
    // counts as reached.
    if ((post->position() - RobotPosition(characterEntity)).magnitude() < 1.0f)
        aiStateMachineBehaviour->SwitchState<RobotTeacherIdleState>();
}

engine::Vector3 RobotTeacherReturnToIdlePointState::GetRotationDirection() {
    const engine::Transform* post = TargetTransform();
    // Without a post the current rotation direction is handed back, which keeps the robot's
    // heading.
    return post ? HorizontalDirection(characterEntity, post->position()) : RotationDirection();
}

}  // namespace Brawnex::AI
