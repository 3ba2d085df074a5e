/*
 * Drives the animator through one direct setter per parameter, with the names taken from the same
 * kind of animation data as the fighters' normal animation. It keeps no state of its own beyond
 * the reference to that data, which must outlive it. The setters do nothing when there is no
 * animator.
 */
#include "fighters/animation/CharacterTutorialAnimationComponent.h"

namespace Brawnex::Characters {

CharacterTutorialAnimationComponent::CharacterTutorialAnimationComponent(
    IDataHoldable<CharacterAnimationData>& animationDataHoldable)
    : animationData(animationDataHoldable.Data()) {}

bool CharacterTutorialAnimationComponent::IsAnimationPunchReleased() const {
    return animationData.IsPunchCurveReleased();
}

void CharacterTutorialAnimationComponent::SetAnimatorActive(bool isActive) {
    animationData.SetAnimatorEnabled(isActive);
}

// The argument is ignored, so a caller asking for walking still gets false.
void CharacterTutorialAnimationComponent::SetMoveAnimationActive(bool /*isActive*/) {
    if (engine::Animator* animator = animationData.Animator())
        animator->SetBool(animationData.MoveAnimationName(), false);
}

void CharacterTutorialAnimationComponent::SetInteractAnimationActive(bool isActive) {
    engine::Animator* animator = animationData.Animator();
    // Stricter than the other setters, which only need an animator to exist: when it is disabled,
    // neither the bool nor the trigger is touched.
    if (!animator || !animator->enabled()) return;
    animator->SetBool(animationData.PunchAnimationName(), isActive);
    animator->SetTrigger(animationData.PunchCooldownTriggerName());
}

void CharacterTutorialAnimationComponent::SetItemGrabAnimationActive(bool isActive) {
    if (engine::Animator* animator = animationData.Animator())
        animator->SetBool(animationData.ItemGrabParameterAnimationName(), isActive);
}

// Writing 0 whatever is passed keeps the float in step with the cleared move bool.
void CharacterTutorialAnimationComponent::SetMovementValueAnimation(float /*value*/) {
    if (engine::Animator* animator = animationData.Animator())
        animator->SetFloat(animationData.MovementValueAnimationName(), 0.0f);
}

void CharacterTutorialAnimationComponent::SetRotationValueAnimation(float value) {
    if (engine::Animator* animator = animationData.Animator())
        animator->SetFloat(animationData.RotationValueAnimationName(), value);
}

}  // namespace Brawnex::Characters
