#pragma once
// RobotTeacherSearchTargetState: the robot teacher opens its vision cone and
// looks from look point to look point (a new one every
// changeTargetRotationTargetDuration seconds) at the slow search speed;
// while it sees a knocked-out fighter it turns after it, slower still. Once
// the cone names an attack target it drives there. Main thread.

#include <vector>

#include "ai/robot_teacher/RobotTeacherMovePointsData.h"
#include "ai/robot_teacher/RobotTeacherParameters.h"
#include "ai/states/AiCharacterBaseLogicState.h"
#include "engine/core/Ref.h"
#include "fighters/IDataHoldable.h"

namespace Brawnex::AI {

class RobotTeacherSearchTargetState final : public Characters::AiCharacterBaseLogicState {
public:
    using Inject =
        engine::InjectCtor<Characters::ICharacterEntity&, const Characters::AiInputParameters&,
                           const RobotTeacherParameters&,
                           const Characters::IDataHoldable<RobotTeacherMovePointsData>&>;
    RobotTeacherSearchTargetState(
        Characters::ICharacterEntity& robot, const Characters::AiInputParameters& aiInputParameters,
        const RobotTeacherParameters& robotTeacherParameters,
        const Characters::IDataHoldable<RobotTeacherMovePointsData>& movePoints);

    void OnStateBegin() override;
    void OnStateSyncUpdate() override;
    void OnStateEnd() override;
    engine::Vector3 GetRotationDirection() override;

    bool IsTracked() const { return isTracked; }
    /// Also sets the motion's rotation multiplier: tracked or base.
    void SetIsTracked(bool value);
    int MoveIndex() const { return moveIndex; }

private:
    const RobotTeacherParameters& robotTeacherParameters;
    std::vector<engine::Ref<engine::Transform>> movePoints;
    int moveIndex = 0;
    float changeSawDirectionTime = 0.0f;
    float changeSawDirectionTimeDuration = 0.0f;
    bool isTracked = false;
};

}  // namespace Brawnex::AI
