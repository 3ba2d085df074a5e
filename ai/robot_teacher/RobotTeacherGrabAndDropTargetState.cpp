/*
 * Runs one grab-and-throw attempt as a state machine visit. OnStateBegin either gets window, grip
 * and drop point together or leaves at once; OnStateSyncUpdate then steps through pause, drive and
 * throw, told apart by isTakeUpWaitingComplete and two time stamps. GetRotationDirection uses the
 * same 1 m test that ends the drive, so the robot turns to the drop point just when it stops.
 */
#include "ai/robot_teacher/RobotTeacherGrabAndDropTargetState.h"

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/robot_teacher/RobotTeacherReturnToIdlePointState.h"
#include "ai/robot_teacher/RobotTeacherSteering.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/contracts/components/ICharacterPickableComponent.h"

namespace Brawnex::AI {

using namespace RobotTeacherSteering;

namespace {

// Squared distance within which the robot stands at the throwing point (1 m²).
constexpr float kThrowReachSqr = 1.0f;
// The nearest-window search starts here: a window 100 m or more away is never chosen.
constexpr float kWindowSearchSqr = 10000.0f;

}  // namespace

// The window list is copied here, so windows added to the location data later are not seen; the
// parameters are kept by reference and must outlive the state.
RobotTeacherGrabAndDropTargetState::RobotTeacherGrabAndDropTargetState(
    Characters::ICharacterEntity& robot, const Characters::AiInputParameters& aiInputParameters,
    const RobotTeacherParameters& parameters,
    const Characters::IDataHoldable<RobotTeacherMovePointsData>& movePoints)
    : AiCharacterBaseLogicState(robot, aiInputParameters),
      parameters(parameters),
      windowPointsDataHolders(movePoints.Data().WindowDataHolders()) {}

// Distances are compared squared and include height. With windows at 30 m and 40 m, 900 beats the
// starting 10000 and 1600 then fails against 900. On a tie the earlier window in the list stays;
// empty references are skipped, and null means none was near enough.
World::WindowPointsDataHolder* RobotTeacherGrabAndDropTargetState::FindNearestWindow() const {
    const engine::Vector3 position = RobotPosition(characterEntity);
    float best = kWindowSearchSqr;
    World::WindowPointsDataHolder* nearest = nullptr;
    for (const auto& holder : windowPointsDataHolders) {
        World::WindowPointsDataHolder* window = holder.get();
        if (!window) continue;
        const float s = (window->transform()->position() - position).sqrMagnitude();
        if (s < best) {
            best = s;
            nearest = window;
        }
    }
    return nearest;
}

void RobotTeacherGrabAndDropTargetState::OnStateBegin() {
    Characters::ICharacterEntity* target = AttackTarget(characterEntity);
    World::WindowPointsDataHolder* window = nullptr;
    const auto* pickable = target ? target->CharacterPickableComponent() : nullptr;
    auto* pickUp = characterEntity.CharacterPickUpComponent();
    // The order matters: TryPickupItem comes last because it acts on the world, so the robot never
    // lifts a fighter it has no window for.
    if (!target || IsConscious(target) || !(window = FindNearestWindow()) || !pickable || !pickUp ||
        !pickUp->TryPickupItem(pickable->PickableItemController())) {
        aiStateMachineBehaviour->SwitchState<RobotTeacherReturnToIdlePointState>();
        return;
    }
    currentWindowPointsDataHolder = window;
    // With a chance of 0.66, a draw of 0.5 picks a success point and a draw of 0.8 a failed one.
    dropRotationDirection = parameters.DropSuccessChance() >= engine::Random::value()
                                ? window->GetRandomSuccessDropPoint()
                                : window->GetRandomFailedDropPoint();
    SetTargetTransform(window->GetRandomInitializePoint());
    oneSecondToTakeUpCharacterOffset = engine::Time::time();
    isTakeUpWaitingComplete = false;
}

// Without a point the distance counts as 0, that is, as having arrived; OnStateSyncUpdate rules
// that case out before it asks.
float RobotTeacherGrabAndDropTargetState::SqrDistanceToTarget() const {
    const engine::Transform* point = TargetTransform();
    return point ? (point->position() - RobotPosition(characterEntity)).sqrMagnitude() : 0.0f;
}

void RobotTeacherGrabAndDropTargetState::OnStateSyncUpdate() {
    Characters::ICharacterEntity* target = AttackTarget(characterEntity);
    if (!TargetTransform() || !IsAlive(target)) {
        ForgetDeadTarget(characterEntity);
        aiStateMachineBehaviour->SwitchState<RobotTeacherReturnToIdlePointState>();
        return;
    }
    const float now = engine::Time::time();
    if (!isTakeUpWaitingComplete) {
        if (now - oneSecondToTakeUpCharacterOffset < 1.0f) {
            SetMoveDirection(engine::Vector3::zero());
            SetRotationDirection(GetRotationDirection());
            return;
        }
        // The second timer starts when the pause ends, not on arrival. Taken up at 10 s, the
        // fighter can be thrown from about 12 s; a drive of three seconds uses that time up and
        // the throw follows on arrival.
        oneSecondToDropCharacterOffset = now;
        isTakeUpWaitingComplete = true;
    }
    SetRotationDirection(GetRotationDirection());
    if (SqrDistanceToTarget() > kThrowReachSqr) {
        SetMoveDirection(GetMovementDirectionWithNavigation());
        // Set again because, beyond 1 m, the facing is the move direction, which the line above
        // has just changed.
        SetRotationDirection(GetRotationDirection());
        return;
    }
    SetMoveDirection(engine::Vector3::zero());
    if (now - oneSecondToDropCharacterOffset < 1.0f) return;
    if (auto* attack = characterEntity.CharacterAttackComponent(); attack && attack->AttackTarget()) {
        if (auto* pickUp = characterEntity.CharacterPickUpComponent()) pickUp->DropCurrentItem(false);
        // The target is cleared after the drop and before the switch, so the next state starts
        // without it.
        attack->SetAttackTarget(nullptr);
        aiStateMachineBehaviour->SwitchState<RobotTeacherReturnToIdlePointState>();
    }
}

engine::Vector3 RobotTeacherGrabAndDropTargetState::GetRotationDirection() {
    if (SqrDistanceToTarget() > kThrowReachSqr) return MoveDirection();
    // The drop point's coordinates, taken as the direction to face: the
    // robot throws along its facing.
    const engine::Transform* drop = dropRotationDirection.get();
    return drop ? drop->position() : MoveDirection();
}

void RobotTeacherGrabAndDropTargetState::OnStateEnd() { currentWindowPointsDataHolder = nullptr; }

}  // namespace Brawnex::AI
