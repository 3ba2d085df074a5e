/*
 * Holds the idle state's timer and desk reference, with the limit read from the shared parameters
 * at every update.
 */
#pragma once
// RobotTeacherIdleState: the robot teacher stands at its post facing its desk
// and cleans, hands off, for idleTimeMax seconds, then searches. Main thread.

#include "ai/robot_teacher/RobotTeacherMovePointsData.h"
#include "ai/robot_teacher/RobotTeacherParameters.h"
#include "ai/states/AiCharacterBaseLogicState.h"
#include "engine/core/Ref.h"
#include "fighters/IDataHoldable.h"

namespace Brawnex::AI {

class RobotTeacherIdleState final : public Characters::AiCharacterBaseLogicState {
public:
    using Inject =
        engine::InjectCtor<Characters::ICharacterEntity&, const Characters::AiInputParameters&,
                           const RobotTeacherParameters&,
                           const Characters::IDataHoldable<RobotTeacherMovePointsData>&>;
    // The desk is looked up once, here; a desk set in the location data later is not picked up.
    RobotTeacherIdleState(Characters::ICharacterEntity& robot,
                          const Characters::AiInputParameters& aiInputParameters,
                          const RobotTeacherParameters& robotTeacherParameters,
                          const Characters::IDataHoldable<RobotTeacherMovePointsData>& movePoints);

    void OnStateBegin() override;
    void OnStateSyncUpdate() override;
    void OnStateEnd() override;
    engine::Vector3 GetRotationDirection() override;
    // Seconds since the last entry; the value stays readable after the state ends, until the next
    // entry resets it.
    float IdleWaitingTime() const { return idleWaitingTime; }

private:
    // Kept by reference, so a changed idle time takes effect during a running wait.
    const RobotTeacherParameters& robotTeacherParameters;
    float idleWaitingTime = 0.0f;
    engine::Ref<engine::Transform> deskTransform;
};

}  // namespace Brawnex::AI
