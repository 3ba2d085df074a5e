#pragma once
// CharacterHulkPickUpComponent: the giant's pick-up, in the pick-up slot while
// giant mode lasts. A giant holds nothing and picks nothing up, so its base
// logic attacks in every step; the events take subscribers as usual and are
// never raised.

#include "fighters/contracts/components/ICharacterPickUpComponent.h"

namespace Brawnex::Characters {

class CharacterHulkPickUpComponent final : public ICharacterPickUpComponent {
public:
    void Initialize() override {}
    void DeInitialize() override {}

    engine::Event<IPickableItemController&>& onItemPicked() override { return itemPicked; }
    engine::Event<IPickableItemController&>& OnItemDrop() override { return itemDrop; }
    bool IsItemPickupAvailable() const override { return false; }
    bool HasActiveItem() const override { return false; }
    float DropItemAccessProgress() const override { return 1; }
    IPickableItemController* PickedItem() const override { return nullptr; }
    Characters::PickUpItemControl* PickUpItemControl() const override { return nullptr; }
    void PickUpNearestItem() override {}
    bool TryPickupItem(IPickableItemController* /*pickedItem*/) override { return false; }
    void DropCurrentItem(bool /*immediately*/) override {}

private:
    engine::Event<IPickableItemController&> itemPicked;
    engine::Event<IPickableItemController&> itemDrop;
};

}  // namespace Brawnex::Characters
