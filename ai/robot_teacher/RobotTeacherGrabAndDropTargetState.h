#pragma once
// RobotTeacherGrabAndDropTargetState: the robot teacher takes its knocked-out
// target in both hands, waits a second, carries it to the nearest window's
// throwing point and, a second after the wait at the latest, throws it out
// (toward a success drop point by dropSuccessChance, else a failed one).
// Nothing to grab, no window within 100 m, or a target that dies sends it
// back to its post. Main thread.

#include <vector>

#include "ai/robot_teacher/RobotTeacherMovePointsData.h"
#include "ai/robot_teacher/RobotTeacherParameters.h"
#include "ai/states/AiCharacterBaseLogicState.h"
#include "engine/core/Ref.h"
#include "fighters/IDataHoldable.h"

namespace Brawnex::AI {

class RobotTeacherGrabAndDropTargetState final : public Characters::AiCharacterBaseLogicState {
public:
    using Inject =
        engine::InjectCtor<Characters::ICharacterEntity&, const Characters::AiInputParameters&,
                           const RobotTeacherParameters&,
                           const Characters::IDataHoldable<RobotTeacherMovePointsData>&>;
    RobotTeacherGrabAndDropTargetState(
        Characters::ICharacterEntity& robot, const Characters::AiInputParameters& aiInputParameters,
        const RobotTeacherParameters& parameters,
        const Characters::IDataHoldable<RobotTeacherMovePointsData>& movePoints);

    void OnStateBegin() override;
    void OnStateSyncUpdate() override;
    void OnStateEnd() override;
    engine::Vector3 GetRotationDirection() override;

    /// The window whose transform is strictly nearest the robot, within 100 m.
    World::WindowPointsDataHolder* FindNearestWindow() const;
    engine::Transform* DropRotationDirection() const { return dropRotationDirection.get(); }
    bool IsTakeUpWaitingComplete() const { return isTakeUpWaitingComplete; }

private:
    float SqrDistanceToTarget() const;

    const RobotTeacherParameters& parameters;
    std::vector<engine::Ref<World::WindowPointsDataHolder>> windowPointsDataHolders;
    engine::Ref<World::WindowPointsDataHolder> currentWindowPointsDataHolder;
    engine::Ref<engine::Transform> dropRotationDirection;
    float oneSecondToTakeUpCharacterOffset = 0.0f;
    float oneSecondToDropCharacterOffset = 0.0f;
    bool isTakeUpWaitingComplete = false;
};

}  // namespace Brawnex::AI
