/*
 * Keeps the robot on the spot, turning between look points until a target is set. The state
 * switches the vision cone on and off; while it is on, the raycast component may name an attack
 * target, and OnStateSyncUpdate picks that up and changes state. Until then a fighter in view
 * takes over the facing from the look points.
 */
#include "ai/robot_teacher/RobotTeacherSearchTargetState.h"

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/robot_teacher/RobotTeacherMoveToAttackTargetState.h"
#include "ai/robot_teacher/RobotTeacherSteering.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"
#include "fighters/contracts/components/ICharacterRaycastComponent.h"
#include "world/items/FighterPickableItemController.h"

namespace Brawnex::AI {

using namespace RobotTeacherSteering;

RobotTeacherSearchTargetState::RobotTeacherSearchTargetState(
    Characters::ICharacterEntity& robot, const Characters::AiInputParameters& aiInputParameters,
    const RobotTeacherParameters& parameters,
    const Characters::IDataHoldable<RobotTeacherMovePointsData>& points)
    : AiCharacterBaseLogicState(robot, aiInputParameters),
      robotTeacherParameters(parameters),
      movePoints(points.Data().MovePoints()),
      changeSawDirectionTimeDuration(parameters.ChangeTargetRotationTargetDuration()) {}

// Also sets the turning speed, so each change of tracking has to go through here rather than
// through the field.
void RobotTeacherSearchTargetState::SetIsTracked(bool value) {
    isTracked = value;
    if (auto* motion = characterEntity.CharacterMotionComponent())
        motion->SetRotationSpeedMultiplier(
            value ? robotTeacherParameters.TrackedTargetRotationSpeedMultiplier()
                  : robotTeacherParameters.BaseTargetRotationSpeedMultiplier());
}

void RobotTeacherSearchTargetState::OnStateBegin() {
    if (auto* raycast = characterEntity.CharacterRaycastComponent())
        raycast->SetIsRaycastActive(true);
    // Each entry starts again at the first look point with a full waiting time; with no points the
    // target is null and the heading is kept.
    moveIndex = 0;
    SetTargetTransform(movePoints.empty() ? nullptr : movePoints.front().get());
    changeSawDirectionTime = engine::Time::time();
    if (auto* motion = characterEntity.CharacterMotionComponent()) motion->SetIsWalk(false);
    SetIsTracked(false);
}

void RobotTeacherSearchTargetState::OnStateSyncUpdate() {
    // Checked first, so that nothing below changes the speed or directions once the state has been
    // left.
    if (AttackTarget(characterEntity)) {
        aiStateMachineBehaviour->SwitchState<RobotTeacherMoveToAttackTargetState>();
        return;
    }
    int count = 0;
    std::vector<engine::Collider*> seen;
    if (auto* raycast = characterEntity.CharacterRaycastComponent())
        seen = raycast->GetOverlapHitColliders(count);
    SetIsTracked(count > 0);
    SetMoveDirection(engine::Vector3::zero());
    if (isTracked) {
        const engine::Collider* first = seen.empty() ? nullptr : seen.front();
        const auto* item =
            first && first->gameObject()
                ? first->gameObject()->GetComponent<Items::FighterPickableItemController>()
                : nullptr;
        // A tracked hit without a usable body falls through to the last line, which keeps facing
        // the current look point without moving on to the next.
        if (engine::Transform* body = MainBodyTransform(item ? item->PassedOutFighter() : nullptr)) {
            SetRotationDirection(HorizontalDirection(characterEntity, body->position()));
            return;
        }
    } else if (!movePoints.empty() &&
               engine::Time::time() - changeSawDirectionTime > changeSawDirectionTimeDuration) {
        // Wraps round: with three points, index 2 is followed by 0. The timer is not restarted
        // while a fighter is tracked, so if the waiting time ran out meanwhile, the first update
        // after losing sight moves on at once.
        moveIndex = (moveIndex + 1) % static_cast<int>(movePoints.size());
        SetTargetTransform(movePoints[static_cast<size_t>(moveIndex)].get());
        changeSawDirectionTime = engine::Time::time();
    }
    SetRotationDirection(GetRotationDirection());
}

engine::Vector3 RobotTeacherSearchTargetState::GetRotationDirection() {
    // Without look points the robot keeps the way it faces.
    const engine::Transform* target = TargetTransform();
    return target ? HorizontalDirection(characterEntity, target->position()) : RotationDirection();
}

// Undoes what OnStateBegin set: the cone goes off, walking is switched back on and the turning
// speed returns to its base multiplier, even if a fighter was being tracked.
void RobotTeacherSearchTargetState::OnStateEnd() {
    if (auto* raycast = characterEntity.CharacterRaycastComponent())
        raycast->SetIsRaycastActive(false);
    if (auto* motion = characterEntity.CharacterMotionComponent()) motion->SetIsWalk(true);
    SetIsTracked(false);
}

}  // namespace Brawnex::AI
