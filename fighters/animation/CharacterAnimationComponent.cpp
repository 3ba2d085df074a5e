/*
 * Turns fighter actions and values into writes on the animator, using the parameter names from the
 * shared animation data. PlayAnimation handles the actions, with the punch split off into Punch,
 * and SetAnimationValue handles the floats. Without an animator both return silently, while an
 * action or value that has no parameter is logged. The only state kept between punches is
 * lastPunchTime, which Punch alone writes.
 */
#include "fighters/animation/CharacterAnimationComponent.h"

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Characters {

namespace {

// An empty text counts as blank too, since the search then finds no character.
bool IsNullOrWhiteSpace(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

void LogNotActive(std::string_view name) {
    engine::Debug::Log(Module::General::SafeStringFormat("{0} is not active in play animation",
                                                         std::string(name)));
}

}  // namespace

// The animation data is kept by reference, so it must outlive this component, and a changed name
// or cooldown takes effect at the next call.
CharacterAnimationComponent::CharacterAnimationComponent(
    IBattleService& battleService, IDataHoldable<CharacterAnimationData>& animationDataHoldable)
    : battleService(battleService), animationData(animationDataHoldable.Data()) {}

void CharacterAnimationComponent::Initialize() {
    if (engine::Animator* animator = animationData.Animator())
        animator->Play(animationData.HandsIdleAnimationName());
}

void CharacterAnimationComponent::DeInitialize() {
    if (punchCooldownTween) punchCooldownTween.Kill();
}

bool CharacterAnimationComponent::IsAnimationPunchReleased() const {
    return animationData.IsPunchCurveReleased();
}

void CharacterAnimationComponent::SetAnimatorActive(bool isActive) {
    animationData.SetAnimatorEnabled(isActive);
}

void CharacterAnimationComponent::PlayAnimation(Action animationType, bool isActive) {
    engine::Animator* animator = animationData.Animator();
    if (!animator) return;
    const CharacterAnimationData& d = animationData;
    switch (animationType) {
        case Action::Move:
            // While the battle is paused even a request to walk writes false, so the walk stops at
            // the next Move request.
            animator->SetBool(d.MoveAnimationName(), isActive && !battleService.IsBattlePaused());
            return;
        case Action::Punch:
            Punch(*animator, isActive);
            return;
        case Action::PickUp:
            animator->SetBool(d.ItemGrabParameterAnimationName(), isActive);
            return;
        case Action::Grab:
            // Grab and Throw ignore isActive: the first sets the torso bool, the second clears it.
            animator->SetBool(d.TorsoGrabBoolName(), true);
            return;
        case Action::Throw:
            animator->SetBool(d.TorsoGrabBoolName(), false);
            return;
        case Action::Ungrab:
            // Ends the torso grab. (Resetting a trigger of that name, as once
            // written, did nothing: the parameter is a bool.)
            animator->SetBool(d.TorsoGrabBoolName(), false);
            return;
        case Action::ItemGrabAutoRotation:
            animator->SetBool(d.ItemGrabWithAutoRotationBoolName(), isActive);
            return;
        case Action::ItemGrabAutoFight:
            animator->SetBool(d.ItemGrabWithAutoFightBoolName(), isActive);
            return;
        case Action::VictoryDance:
            // Start and end of the dance are two separate triggers, so isActive picks which one
            // fires instead of being written as a bool.
            animator->SetTrigger(isActive ? d.SuccessDanceAnimationName()
                                          : d.DisableDanceAnimationName());
            return;
        case Action::None:
        case Action::Rotate:
            break;
    }
    LogNotActive(engine::EnumName(animationType));
}

void CharacterAnimationComponent::Punch(engine::Animator& animator, bool isActive) {
    // A disabled animator leaves lastPunchTime as it was, even when the punch ends, so an earlier
    // cooldown can still count afterwards.
    if (!animator.enabled()) return;
    const CharacterAnimationData& d = animationData;
    // The giant's bool is optional, so its name is checked before it is cleared for the normal
    // punch.
    if (!IsNullOrWhiteSpace(d.HalkPunchAnimationName()))
        animator.SetBool(d.HalkPunchAnimationName(), false);
    // Written before the cooldown check, so a punch requested too early still holds the bool and
    // only misses the trigger.
    animator.SetBool(d.PunchAnimationName(), isActive);
    if (isActive) {
        // No punch since the last end (lastPunchTime 0) always triggers, also
        // within the first cooldown of the game's clock.
        const float now = engine::Time::time();
        // With a cooldown of 0.5 and a last punch at 10.0, a call at 10.3 returns and leaves the
        // stored time at 10.0; one at 10.5 triggers, as 0.5 is not below 0.5.
        if (lastPunchTime > 0 && now - lastPunchTime < d.PunchAnimationCooldown()) return;
        lastPunchTime = now;
        animator.SetTrigger(d.PunchCooldownTriggerName());
    } else {
        // Drops a trigger the animator has not consumed yet, so no punch starts after the end; the
        // zero then lets the next punch trigger at once.
        animator.ResetTrigger(d.PunchCooldownTriggerName());
        lastPunchTime = 0;
    }
}

void CharacterAnimationComponent::SetAnimationValue(Value animationType, float value) {
    engine::Animator* animator = animationData.Animator();
    if (!animator) return;
    switch (animationType) {
        case Value::Move:
            animator->SetFloat(animationData.MovementValueAnimationName(), value);
            return;
        case Value::Rotate:
            animator->SetFloat(animationData.RotationValueAnimationName(), value);
            return;
        case Value::ThrowPower:
            animator->SetFloat(animationData.GrabThrowPowerParameterAnimationName(), value);
            return;
        case Value::None:
            break;
    }
    LogNotActive(engine::EnumName(animationType));
}

}  // namespace Brawnex::Characters
