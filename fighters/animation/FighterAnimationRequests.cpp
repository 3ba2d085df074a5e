/*
 * Passes animation requests on to whichever animation component the fighter has at the moment of
 * the call. Both functions try the generic action and value interface first, then the giant's
 * component, and otherwise return without a log. Nothing is stored between calls.
 */
#include "fighters/animation/FighterAnimationRequests.h"

#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/giant/CharacterHulkAnimationComponent.h"

namespace Brawnex::Characters {

namespace {

using Action = FighterCharacterAnimationType::Action;
using Value = FighterCharacterAnimationType::Value;
using FighterAnimation = ICharacterAnimationComponent<Action, Value>;

}  // namespace

void FighterAnimationRequests::PlayAnimation(const ICharacterEntity& fighter, Action animationType,
                                             bool isActive) {
    ICharacterAnimationComponent<>* animation = fighter.CharacterAnimationComponent();
    // The cast matches only the interface instantiated with these Action and Value enums; a null
    // component casts to null and so falls through both checks.
    if (auto* normal = dynamic_cast<FighterAnimation*>(animation)) {
        normal->PlayAnimation(animationType, isActive);
        return;
    }
    auto* giant = dynamic_cast<CharacterHulkAnimationComponent*>(animation);
    if (!giant) return;
    switch (animationType) {
        case Action::Move:
            giant->SetMoveAnimationActive(isActive);
            return;
        // The giant's setter for punching is the one named Interact.
        case Action::Punch:
            giant->SetInteractAnimationActive(isActive);
            return;
        case Action::PickUp:
            giant->SetItemGrabAnimationActive(isActive);
            return;
        // Grab, Throw, Ungrab, the two automatic item grabs and the dance, among others, end here
        // without effect.
        default:
            return;
    }
}

void FighterAnimationRequests::SetAnimationValue(const ICharacterEntity& fighter,
                                                 Value animationType, float value) {
    ICharacterAnimationComponent<>* animation = fighter.CharacterAnimationComponent();
    if (auto* normal = dynamic_cast<FighterAnimation*>(animation)) {
        normal->SetAnimationValue(animationType, value);
        return;
    }
    auto* giant = dynamic_cast<CharacterHulkAnimationComponent*>(animation);
    if (!giant) return;
    // At most one of the two tests holds; ThrowPower and None match neither and are dropped.
    if (animationType == Value::Move) giant->SetMovementValueAnimation(value);
    if (animationType == Value::Rotate) giant->SetRotationValueAnimation(value);
}

}  // namespace Brawnex::Characters
