/*
 * Lets one fighter carry another by layering fighter state over the base item's take and drop. A
 * take passes this class's own checks, then the base's, and only then changes the body mode,
 * damage dealers and chain; a drop picks the new mode from whether the fighter is awake. The part
 * grabbed decides the body mode and the chain, while fightStyleType decides whether the dealers
 * hit during the carry or after it.
 */
#include "world/items/FighterPickableItemController.h"

#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterPickableComponent.h"
#include "fighters/contracts/components/IPickUpItemSystem.h"

namespace Brawnex::Items {

using Characters::BodyMode;

void FighterPickableItemController::Awake() {
    PickableItemController::Awake();
    DeactivateBodyDamageDealers();
}

bool FighterPickableItemController::TryBecomePickedUp(Characters::ICharacterEntity& fighter,
                                                      Characters::IPickUpItemSystem& activeHand,
                                                      ItemPickablePart takeBy) {
    Characters::ICharacterEntity* passedOut = passedOutFighter.get();
    if (!passedOut) return false;
    // A missing consciousness component does not block the take, but a missing pickable component
    // does.
    if (auto* conscious = passedOut->CharacterConsciousEffectComponent();
        conscious && conscious->IsWakeUpLocked())
        return false;
    if (&fighter == passedOut) return false;
    Characters::ICharacterPickableComponent* pickable = passedOut->CharacterPickableComponent();
    if (!pickable || !pickable->CanBePickable()) return false;
    // The base take comes after the refusals above and before the changes below, so a failed
    // attempt leaves the last carrier, body mode, dealers and chain untouched by this method.
    if (!PickableItemController::TryBecomePickedUp(fighter, activeHand, takeBy)) return false;

    // Kept past the carry: Drop passes this fighter to the dealers, so a thrown body still hits on
    // its carrier's behalf.
    lastTakenFighter = &fighter;
    const bool byTail = takeBy == ItemPickablePart::TailPart;
    if (auto* body = characterBodyParts.get())
        body->SetBodyMode(byTail ? BodyMode::PickedUpBySomeoneTail
                                 : BodyMode::PickedUpBySomeoneBody);
    pickable->SetTakenBy(&fighter);
    if (fightStyleType == FightStyleType::BodуGrabStyle)
        DeactivateBodyDamageDealers();
    else
        ActivateBodyDamageDealers(&fighter, false);
    if (byTail)
        if (auto* chain = handle.get()) chain->SetActive(activeHand.PointTransform());
    return true;
}

void FighterPickableItemController::Drop() {
    // Only a carried fighter is let go: the body mode of a free one is its own.
    if (!isTaken) return;
    PickableItemController::Drop();
    Characters::ICharacterEntity* passedOut = passedOutFighter.get();
    if (!passedOut) return;
    if (auto* pickable = passedOut->CharacterPickableComponent()) pickable->SetDropped();
    // A body let go in the body-grab style flies as a projectile.
    if (fightStyleType == FightStyleType::BodуGrabStyle)
        ActivateBodyDamageDealers(lastTakenFighter, true);
    else
        DeactivateBodyDamageDealers();
    if (auto* chain = handle.get()) chain->SetDeactive();
    auto* conscious = passedOut->CharacterConsciousEffectComponent();
    // Without a consciousness component the fighter counts as not awake and goes to Death.
    const bool awake = conscious && conscious->IsConscious();
    if (auto* body = characterBodyParts.get())
        body->SetBodyMode(awake ? BodyMode::Idle : BodyMode::Death, false);
}

void FighterPickableItemController::ActivateBodyDamageDealers(Characters::ICharacterEntity* fighter,
                                                              bool canMakeThrowDamage) {
    for (const auto& dealer : bodyDamageDealers)
        if (auto* d = dealer.get()) d->ActivateDamageCollision(fighter, canMakeThrowDamage);
}

void FighterPickableItemController::DeactivateBodyDamageDealers() {
    for (const auto& dealer : bodyDamageDealers)
        if (auto* d = dealer.get()) d->DeactivateDamageCollision(false);
}

}  // namespace Brawnex::Items
