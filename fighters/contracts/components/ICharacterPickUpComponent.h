#pragma once
// The fighter's pick-up: takes weapons and knocked-out fighters into its
// hands and drops them.

#include "engine/core/Event.h"
#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex {
class IPickableItemController;
}

namespace Brawnex::Characters {

class PickUpItemControl;

class ICharacterPickUpComponent : public ICharacterComponent {
public:
    virtual engine::Event<IPickableItemController&>& onItemPicked() = 0;
    virtual engine::Event<IPickableItemController&>& OnItemDrop() = 0;
    virtual bool IsItemPickupAvailable() const = 0;
    virtual bool HasActiveItem() const = 0;
    virtual float DropItemAccessProgress() const = 0;
    /// Null when the hands are empty.
    virtual IPickableItemController* PickedItem() const = 0;
    virtual Characters::PickUpItemControl* PickUpItemControl() const = 0;
    virtual void PickUpNearestItem() = 0;
    /// False for a null item (and whatever the fighter cannot take now).
    virtual bool TryPickupItem(IPickableItemController* pickedItem) = 0;
    virtual void DropCurrentItem(bool immediately) = 0;
};

}  // namespace Brawnex::Characters
