#pragma once
// RobotTeacherAttackTargetState: the robot teacher stands facing its target
// with both hands live and swings its arms until the target is knocked out,
// then grabs it; a target out of reach is followed again. Main thread.

#include "ai/robot_teacher/RobotTeacherParameters.h"
#include "ai/states/AiCharacterBaseLogicState.h"

namespace Brawnex::AI {

class RobotTeacherAttackTargetState final : public Characters::AiCharacterBaseLogicState {
public:
    using Inject =
        engine::InjectCtor<Characters::ICharacterEntity&, const Characters::AiInputParameters&,
                           const RobotTeacherParameters&>;
    RobotTeacherAttackTargetState(Characters::ICharacterEntity& robot,
                                  const Characters::AiInputParameters& aiInputParameters,
                                  const RobotTeacherParameters& parameters);

    void OnStateBegin() override;
    void OnStateSyncUpdate() override;
    void OnStateEnd() override;
    engine::Vector3 GetRotationDirection() override;

private:
    void PlayPunch(bool isActive);

    const RobotTeacherParameters& parameters;
};

}  // namespace Brawnex::AI
