/*
 * Joins the shared grab base to the frame tick: taking, charging and releasing happen in
 * GrabPickUpComponentBase, while this class re-plays the hold animation from the current holding
 * state on each Tick and adds the weapon animations through two hooks.
 */
#include "fighters/pickup/CharacterGrabPickUpComponent.h"

namespace Brawnex::Characters {

using Action = FighterCharacterAnimationType::Action;

CharacterGrabPickUpComponent::CharacterGrabPickUpComponent(
    ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
    IDataHoldable<CharacterBodyData>& bodyDataHoldable,
    IDataHoldable<CharacterVisualData>& visualDataHoldable,
    engine::TickableManager& tickableManager)
    : GrabPickUpComponentBase(characterEntity, baseParameters, bodyDataHoldable, visualDataHoldable,
                              baseParameters.ThrowPower()),
      tickableManager(tickableManager) {}

void CharacterGrabPickUpComponent::Initialize() {
    tickableManager.Add(static_cast<engine::ITickable&>(*this));
}

void CharacterGrabPickUpComponent::DeInitialize() {
    GrabPickUpComponentBase::DeInitialize();
    tickableManager.Remove(static_cast<const engine::ITickable&>(*this));
}

void CharacterGrabPickUpComponent::Tick() {
    PlayAction(HasActiveItem() ? Action::Grab : Action::Ungrab, true);
}

// The duration is read when a charge starts and the might at each progress step, so a change
// during a charge alters its might at the next step but its length from the next grab.
void CharacterGrabPickUpComponent::DevMenuSetThrowParameters(float prepareDuration,
                                                             float physicsMight) {
    throwPrepareDuration = prepareDuration;
    throwPhysicsMight = physicsMight;
}

void CharacterGrabPickUpComponent::OnWeaponPicked(IPickableItemController& /*weapon*/) {
    PlayAction(Action::PickUp, true);
}

void CharacterGrabPickUpComponent::OnWeaponReleased(IPickableItemController& /*weapon*/) {
    PlayAction(Action::PickUp, false);
}

}  // namespace Brawnex::Characters
