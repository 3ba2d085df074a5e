#pragma once
// RobotTeacherReturnToIdlePointState: after a second's pause (keeping the
// directions it had when last left) the robot teacher drives back to its
// post and cleans again once within a metre. Main thread.

#include "ai/states/AiCharacterBaseLogicState.h"

namespace Brawnex::AI {

class RobotTeacherReturnToIdlePointState final : public Characters::AiCharacterBaseLogicState {
public:
    using Inject =
        engine::InjectCtor<Characters::ICharacterEntity&, const Characters::AiInputParameters&>;
    RobotTeacherReturnToIdlePointState(Characters::ICharacterEntity& robot,
                                       const Characters::AiInputParameters& aiInputParameters);

    /// The robot's post (its spawn point).
    engine::Transform* TargetTransform() const override;
    void OnStateBegin() override;
    void OnStateSyncUpdate() override;
    engine::Vector3 GetRotationDirection() override;

private:
    float oneSecondToTakeUpCharacterOffset = 0.0f;
};

}  // namespace Brawnex::AI
