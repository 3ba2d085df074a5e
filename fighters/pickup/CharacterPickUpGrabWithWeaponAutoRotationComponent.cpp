/*
 * Adds the weapon handling to the shared grab base: a weapon spins from pick-up to release, then
 * flies off with an impulse of fixed might, without the charge that a grabbed fighter's throw
 * builds up.
 */
#include "fighters/pickup/CharacterPickUpGrabWithWeaponAutoRotationComponent.h"

#include "engine/physics/Rigidbody.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters {

using Action = FighterCharacterAnimationType::Action;

CharacterPickUpGrabWithWeaponAutoRotationComponent::
    CharacterPickUpGrabWithWeaponAutoRotationComponent(
        ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
        IDataHoldable<CharacterBodyData>& bodyDataHoldable,
        IDataHoldable<CharacterVisualData>& visualDataHoldable)
    : GrabPickUpComponentBase(characterEntity, baseParameters, bodyDataHoldable, visualDataHoldable,
                              baseParameters.ThrowPower()),
      throwWeaponPhysicsMight(baseParameters.ThrowItemPower()) {}

void CharacterPickUpGrabWithWeaponAutoRotationComponent::OnWeaponPicked(
    IPickableItemController& /*weapon*/) {
    PlayAction(Action::ItemGrabAutoRotation, true);
}

void CharacterPickUpGrabWithWeaponAutoRotationComponent::OnWeaponReleased(
    IPickableItemController& weapon) {
    PlayAction(Action::ItemGrabAutoRotation, false);
    engine::Ref<engine::Rigidbody> ref;
    weapon.ItemPickableRigidbodies().TryGetValue(ItemPickablePart::MainPart, ref);
    if (engine::Rigidbody* body = ref.get()) {
        // Clearing the velocity first makes the throw depend on the impulse alone, not on the
        // speed the spin gave the weapon. The base has already released the hand when this hook
        // runs.
        body->SetVelocity({});
        body->AddForce(ThrowImpulse(throwWeaponPhysicsMight), engine::ForceMode::Impulse);
    }
}

}  // namespace Brawnex::Characters
