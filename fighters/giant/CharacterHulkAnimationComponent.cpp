/*
 * Drives the giant's animator directly. The parameter setters write under names taken from the
 * fighter's CharacterAnimationData and do nothing when it has no animator. That data is held by
 * reference and asked for the animator on every call, so its holder must outlive this component.
 */
#include "fighters/giant/CharacterHulkAnimationComponent.h"

namespace Brawnex::Characters {

CharacterHulkAnimationComponent::CharacterHulkAnimationComponent(
    IBattleService& battleService, IDataHoldable<CharacterAnimationData>& animationDataHoldable)
    : battleService(battleService), animationData(animationDataHoldable.Data()) {}

void CharacterHulkAnimationComponent::Initialize() {
    if (engine::Animator* animator = animationData.Animator())
        animator->Play(animationData.HandsIdleAnimationName());
}

// Clears the bool directly and not through SetInteractAnimationActive, which returns early on a
// disabled animator and would leave the punch held.
void CharacterHulkAnimationComponent::DeInitialize() {
    if (engine::Animator* animator = animationData.Animator())
        animator->SetBool(animationData.HalkPunchAnimationName(), false);
}

bool CharacterHulkAnimationComponent::IsAnimationPunchReleased() const {
    return animationData.IsPunchCurveReleased();
}

void CharacterHulkAnimationComponent::SetAnimatorActive(bool isActive) {
    animationData.SetAnimatorEnabled(isActive);
}

// The pause is checked only at the moment of the call. A request for true during a pause writes
// false, and the bool stays false after the pause until a caller asks again.
void CharacterHulkAnimationComponent::SetMoveAnimationActive(bool isActive) {
    if (engine::Animator* animator = animationData.Animator())
        animator->SetBool(animationData.MoveAnimationName(),
                          isActive && !battleService.IsBattlePaused());
}

void CharacterHulkAnimationComponent::SetInteractAnimationActive(bool isActive) {
    engine::Animator* animator = animationData.Animator();
    // A disabled animator drops requests to release as well as to punch, so the bool keeps its
    // last value.
    if (!animator || !animator->enabled()) return;
    animator->SetBool(animationData.HalkPunchAnimationName(), isActive);
}

void CharacterHulkAnimationComponent::SetItemGrabAnimationActive(bool isActive) {
    if (engine::Animator* animator = animationData.Animator())
        animator->SetBool(animationData.ItemGrabParameterAnimationName(), isActive);
}

void CharacterHulkAnimationComponent::SetMovementValueAnimation(float value) {
    if (engine::Animator* animator = animationData.Animator())
        animator->SetFloat(animationData.MovementValueAnimationName(), value);
}

void CharacterHulkAnimationComponent::SetRotationValueAnimation(float value) {
    if (engine::Animator* animator = animationData.Animator())
        animator->SetFloat(animationData.RotationValueAnimationName(), value);
}

}  // namespace Brawnex::Characters
