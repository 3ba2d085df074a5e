#pragma once
// RobotTeacherMotionComponent: drives the robot teacher on its two wheels by
// setting its body's horizontal velocity (the vertical part is kept) and
// turns it toward a direction at its rotation speed. On slippery ground
// (grip 0.7 or less) it slides: the driving direction follows the request
// only gradually, unless it carries a fighter. The animation gets the
// requested speed and the turn's sideways part, which turn the wheels.
//
// Main thread, in the physics step.

#include "ai/robot_teacher/RobotTeacherParameters.h"
#include "engine/di/Inject.h"
#include "engine/math/Vector3.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"

namespace Brawnex::AI {

class RobotTeacherMotionComponent final : public Characters::ICharacterMotionComponent {
public:
    using Inject =
        engine::InjectCtor<Characters::ICharacterEntity&, const RobotTeacherParameters&,
                           const Characters::IDataHoldable<Characters::CharacterPhysicalData>&>;
    RobotTeacherMotionComponent(
        Characters::ICharacterEntity& characterEntity,
        const RobotTeacherParameters& robotTeacherParameters,
        const Characters::IDataHoldable<Characters::CharacterPhysicalData>& physicalData);

    /// baseMoveSpeed × the multiplier.
    float MoveSpeed() const override;
    /// baseRotationSpeed while driving, searchTargetRotationSpeed while
    /// searching, × the rotation multiplier.
    float RotationSpeed() const override;
    float MoveSpeedMultiplier() const override { return speedMultiplier; }
    void SetMoveSpeedMultiplier(float value) override { speedMultiplier = value; }
    float RotationSpeedMultiplier() const override { return speedRotationMultiplier; }
    void SetRotationSpeedMultiplier(float value) override { speedRotationMultiplier = value; }
    bool IsWalk() const override { return isWalk; }
    void SetIsWalk(bool value) override { isWalk = value; }
    void Move(const engine::Vector3& direction) override;
    /// A zero direction turns the robot toward the world's forward axis.
    void Rotate(const engine::Vector3& direction) override;
    void Initialize() override {}
    void DeInitialize() override {}

    /// The attack target's main body when there is one, else the post.
    engine::Transform* Target() const;
    engine::Vector3 LerpedDirection() const { return lerpedDirection; }
    float RotationProgress() const { return rotationProgress; }

private:
    static constexpr float CIRCLE_HALF = 180.0f;
    Characters::ICharacterEntity& characterEntity;
    const RobotTeacherParameters& robotTeacherParameters;
    const Characters::CharacterPhysicalData& physicalData;
    engine::Vector3 rotationDirection;
    engine::Vector3 lerpedDirection;
    float speedMultiplier = 1.0f;
    float speedRotationMultiplier = 1.0f;
    float rotationProgress = 0.0f;
    bool isWalk = true;
};

}  // namespace Brawnex::AI
