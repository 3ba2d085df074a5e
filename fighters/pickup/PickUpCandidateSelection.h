#pragma once
// What a fighter's pick-up takes among the colliders its sensing found: the
// same rule in every fighter pick-up component. Each collider stands for the
// pick-able item on its object or its nearest parent; colliders without one,
// and the item held now, are skipped. A knocked-out fighter (other than the
// fighter itself) beats a weapon whatever their order; among each kind the
// first wins. Main thread only.

#include <vector>

#include "engine/physics/Collider.h"
#include "fighters/body/BodyMode.h"

namespace Brawnex {
class IPickableItemController;
}

namespace Brawnex::Characters {

class CharacterBodyPartsControl;
class ICharacterEntity;
class ICharacterPickUpComponent;

/// The body modes a pick-up component puts its fighter in for what it took.
struct PickUpBodyModes {
    BodyMode fighterTaken;
    BodyMode weaponTaken;
};

/// The item to take among the first `count` entries of `colliders` (the walk
/// stops at the first null entry); null when there is nothing to take.
IPickableItemController* SelectPickUpCandidate(const ICharacterEntity& self,
                                               const std::vector<engine::Collider*>& colliders,
                                               int count, const IPickableItemController* heldItem);

/// The item is a knocked-out fighter (not a weapon or another thing).
bool IsFighterItem(const IPickableItemController& item);

/// Puts `body` in the mode for `taken` when it is in another one.
void SetPickUpBodyMode(CharacterBodyPartsControl* body, const IPickableItemController& taken,
                       const PickUpBodyModes& modes);

/// HandlePickableItems of every fighter pick-up: `pickUp` tries its own
/// TryPickupItem on the candidate and, when it takes it, `body` goes into the
/// mode for it.
void TakePickUpCandidate(ICharacterPickUpComponent& pickUp, const ICharacterEntity& self,
                         const std::vector<engine::Collider*>& colliders, int count,
                         CharacterBodyPartsControl* body, const PickUpBodyModes& modes);

/// PickUpNearestItem of every fighter pick-up: when `pickUp` may take an item,
/// the colliders `self`'s overlap sensing reports go through TakePickUpCandidate.
void PickUpNearestCandidate(ICharacterPickUpComponent& pickUp, const ICharacterEntity& self,
                            CharacterBodyPartsControl* body, const PickUpBodyModes& modes);

/// The fighter is alive and conscious, as a pick-up must be to take anything.
bool IsAliveAndConscious(const ICharacterEntity& fighter);

}  // namespace Brawnex::Characters
