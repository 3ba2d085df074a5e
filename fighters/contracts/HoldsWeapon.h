#pragma once
// Whether a fighter holds a weapon (not a knocked-out fighter or another
// item): what makes its blows weapon hits.

#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "world/contracts/items/ICharacterWeapon.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters {

inline bool HoldsWeapon(const ICharacterEntity* fighter) {
    const ICharacterPickUpComponent* pickUp = fighter ? fighter->CharacterPickUpComponent() : nullptr;
    IPickableItemController* item = pickUp ? pickUp->PickedItem() : nullptr;
    return dynamic_cast<ICharacterWeapon*>(item) != nullptr;
}

}  // namespace Brawnex::Characters
