#pragma once
// RobotTeacherAnimationComponent: the robot teacher's animator triggers and
// flags (cleaning, take-up and throw, punch) and its wheels, which turn each
// frame while it drives: both forward when it drives straight or turns left,
// the left one backward when it turns right. Its punch always counts as
// released, so its live hands never wait for a punch curve.
//
// Main thread: the physics step sets the values, the frame tick turns the wheels.

#include "ai/robot_teacher/RobotTeacherAnimationData.h"
#include "ai/robot_teacher/RobotTeacherAnimationType.h"
#include "ai/robot_teacher/RobotTeacherWheelPartsData.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/di/ITickable.h"
#include "engine/di/TickableManager.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"

namespace Brawnex::AI {

using RobotTeacherAnimation =
    Characters::ICharacterAnimationComponent<RobotTeacherAnimationType::Action,
                                             RobotTeacherAnimationType::Value>;

class RobotTeacherAnimationComponent final : public RobotTeacherAnimation,
                                             public engine::ITickable {
public:
    using Inject =
        engine::InjectCtor<Characters::ICharacterEntity&,
                           const Characters::IDataHoldable<RobotTeacherAnimationData>&,
                           const Characters::IDataHoldable<Characters::CharacterPhysicalData>&,
                           const Characters::IDataHoldable<RobotTeacherWheelPartsData>&,
                           engine::TickableManager&>;
    /// Enables the animator.
    RobotTeacherAnimationComponent(
        Characters::ICharacterEntity& characterEntity,
        const Characters::IDataHoldable<RobotTeacherAnimationData>& animationData,
        const Characters::IDataHoldable<Characters::CharacterPhysicalData>& physicalData,
        const Characters::IDataHoldable<RobotTeacherWheelPartsData>& wheelsData,
        engine::TickableManager& tickableManager);
    ~RobotTeacherAnimationComponent() override;

    /// An action outside the table logs "{0} {1} is not valid!".
    void PlayAnimation(RobotTeacherAnimationType::Action animationType, bool isActive) override;
    void SetAnimationValue(RobotTeacherAnimationType::Value animationType, float value) override;
    bool IsAnimationPunchReleased() const override { return true; }
    void SetAnimatorActive(bool isActive) override;

    void RotateWheelsInOneDirection();
    void RotateWheelsInDifferentDirections(bool isRightForward);
    void RotateWheel(engine::Transform* wheel, bool isForward);

    void Initialize() override;
    void DeInitialize() override;
    void Tick() override;

    float MoveValue() const { return moveValue; }
    float RotateValue() const { return rotateValue; }

private:
    Characters::ICharacterEntity& characterEntity;
    const RobotTeacherAnimationData& animationData;
    const Characters::CharacterPhysicalData& characterPhysicalData;
    engine::Ref<engine::Transform> leftWheel;
    engine::Ref<engine::Transform> rightWheel;
    engine::TickableManager& tickableManager;
    float lastPunchTime = 0.0f;
    float moveValue = 0.0f;
    float rotateValue = 0.0f;
    bool isTicking_ = false;
};

}  // namespace Brawnex::AI
