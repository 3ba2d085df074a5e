#pragma once
// RobotTeacherMoveToAttackTargetState: the robot teacher drives along the
// navigation mesh to its attack target; within attackDistance it punches a
// fighter that woke up, or grabs one still knocked out. A dead target sends
// it back to its post. Main thread.

#include "ai/robot_teacher/RobotTeacherParameters.h"
#include "ai/states/AiCharacterBaseLogicState.h"

namespace Brawnex::AI {

class RobotTeacherMoveToAttackTargetState final : public Characters::AiCharacterBaseLogicState {
public:
    using Inject =
        engine::InjectCtor<Characters::ICharacterEntity&, const Characters::AiInputParameters&,
                           const RobotTeacherParameters&>;
    RobotTeacherMoveToAttackTargetState(Characters::ICharacterEntity& robot,
                                        const Characters::AiInputParameters& aiInputParameters,
                                        const RobotTeacherParameters& parameters);

    /// The attack target's main body, read afresh.
    engine::Transform* TargetTransform() const override;
    void OnStateBegin() override;
    void OnStateSyncUpdate() override;
    engine::Vector3 GetRotationDirection() override;

private:
    const RobotTeacherParameters& parameters;
};

}  // namespace Brawnex::AI
