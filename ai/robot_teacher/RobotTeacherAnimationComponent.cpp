/*
 * Drives the robot's animator from discrete actions and turns its two wheels from continuous
 * values. PlayAnimation acts on the animator at once, whereas SetAnimationValue just stores the
 * move and rotate values that Tick reads on later frames. Ticks arrive between Initialize and
 * DeInitialize, and the wheel speed comes from the entity's motion component. A missing animator,
 * wheel or motion component is tolerated.
 */
#include "ai/robot_teacher/RobotTeacherAnimationComponent.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::AI {

namespace {

void LogNotValid(int value) {
    engine::Debug::LogError(Module::General::SafeStringFormat(
        "{0} {1} is not valid!", std::string("RobotTeacherAnimationType"), value));
}

}  // namespace

RobotTeacherAnimationComponent::RobotTeacherAnimationComponent(
    Characters::ICharacterEntity& entity,
    const Characters::IDataHoldable<RobotTeacherAnimationData>& animation,
    const Characters::IDataHoldable<Characters::CharacterPhysicalData>& physical,
    const Characters::IDataHoldable<RobotTeacherWheelPartsData>& wheels,
    engine::TickableManager& ticks)
    : characterEntity(entity),
      animationData(animation.Data()),
      characterPhysicalData(physical.Data()),
      leftWheel(wheels.Data().LeftWheel()),
      rightWheel(wheels.Data().RightWheel()),
      tickableManager(ticks) {
    SetAnimatorActive(true);
}

// Unregistering here keeps the tick manager from holding a reference to a destroyed object. If
// DeInitialize has already run, the flag makes this second call do nothing.
RobotTeacherAnimationComponent::~RobotTeacherAnimationComponent() { DeInitialize(); }

void RobotTeacherAnimationComponent::Initialize() {
    // The flag keeps a repeated Initialize from registering twice, which the single Remove in
    // DeInitialize is not written to match.
    if (isTicking_) return;
    tickableManager.Add(static_cast<engine::ITickable&>(*this));
    isTicking_ = true;
}

void RobotTeacherAnimationComponent::DeInitialize() {
    if (!isTicking_) return;
    tickableManager.Remove(static_cast<const engine::ITickable&>(*this));
    isTicking_ = false;
}

void RobotTeacherAnimationComponent::SetAnimatorActive(bool isActive) {
    if (engine::Animator* animator = animationData.Animator()) animator->SetEnabled(isActive);
}

// For cleaning and lifting, isActive chooses between a start and an end trigger; for a punch it is
// the value of the animator's flag. Idle and Move ignore it, because the action itself decides the
// value of the shared move flag.
void RobotTeacherAnimationComponent::PlayAnimation(RobotTeacherAnimationType::Action type,
                                                   bool isActive) {
    using Action = RobotTeacherAnimationType::Action;
    engine::Animator* animator = animationData.Animator();
    switch (type) {
        case Action::Cleaning:
            if (animator)
                animator->SetTrigger(isActive ? animationData.CleaningStartTriggerName()
                                              : animationData.CleaningEndTriggerName());
            return;
        case Action::TakeUpCharacter:
            if (animator)
                animator->SetTrigger(isActive ? animationData.TakeUpAnotherCharacterTriggerName()
                                              : animationData.ThrowAnotherCharacterTriggerName());
            return;
        case Action::Idle:
            if (animator) animator->SetBool(animationData.MoveTriggerName(), false);
            return;
        case Action::Move:
            if (animator) animator->SetBool(animationData.MoveTriggerName(), true);
            return;
        case Action::Punch:
            if (isActive) {
                const float now = engine::Time::time();
                if (lastPunchTime <= 0.0f ||
                    now - lastPunchTime >= animationData.PunchAnimationCooldown())
                    lastPunchTime = now;
            } else {
                lastPunchTime = 0.0f;
            }
            // A punch also requires the animator to be enabled, a check the other actions do not
            // make.
            if (animator && animator->enabled())
                animator->SetBool(animationData.PunchAnimationName(), isActive);
            return;
        default:
            LogNotValid(static_cast<int>(type));
    }
}

// Stored values persist until they are set again, so a caller must send a move value of 0 to stop
// the wheels.
void RobotTeacherAnimationComponent::SetAnimationValue(RobotTeacherAnimationType::Value type,
                                                       float value) {
    switch (type) {
        case RobotTeacherAnimationType::Value::Rotate:
            rotateValue = value;
            return;
        case RobotTeacherAnimationType::Value::Move:
            moveValue = value;
            return;
        default:
            LogNotValid(static_cast<int>(type));
    }
}

void RobotTeacherAnimationComponent::Tick() {
    // The comparison is exact: any nonzero move value, however small or negative, turns the
    // wheels. Its size does not matter, as the speed is taken from the motion component.
    if (moveValue == 0.0f) return;
    // A rotate value of 0.05 rolls both wheels forward; from 0.1 up the left wheel turns backward
    // and the right one forward.
    if (rotateValue < 0.1f)
        RotateWheelsInOneDirection();
    else
        RotateWheelsInDifferentDirections(true);
}

void RobotTeacherAnimationComponent::RotateWheelsInOneDirection() {
    RotateWheel(leftWheel.get(), true);
    RotateWheel(rightWheel.get(), true);
}

void RobotTeacherAnimationComponent::RotateWheelsInDifferentDirections(bool isRightForward) {
    RotateWheel(leftWheel.get(), !isRightForward);
    RotateWheel(rightWheel.get(), isRightForward);
}

void RobotTeacherAnimationComponent::RotateWheel(engine::Transform* wheel, bool isForward) {
    if (!wheel) return;
    const auto* motion = characterEntity.CharacterMotionComponent();
    // Move speed serves as degrees per second, and scaling by the frame time keeps the turn
    // independent of frame rate: a speed of 90 over 0.02 seconds gives 1.8 degrees. Without a
    // motion component the angle is 0 and the wheel stays still.
    const float degrees = (motion ? motion->MoveSpeed() : 0.0f) * engine::Time::deltaTime();
    wheel->Rotate(engine::Vector3::up() * (isForward ? degrees : -degrees));
}

}  // namespace Brawnex::AI
