#pragma once
// SharkCharacterPickUpComponent: the shark's jaws. A kill bite takes the
// victim into them by its main part when it is within BasePickUpDistance;
// the shark never lets a dead victim go, but a victim that comes alive again
// (the player revived) is freed with a push out of the jaws and the bite
// animation. The jaws' per-frame hold is never registered, as the shark's
// installer binds only the pick-up contract.
//
// Main thread.

#include "ai/shark/SharkPickupData.h"
#include "ai/shark/SharkParameters.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/ITickable.h"
#include "engine/di/Inject.h"
#include "fighters/IDataHoldable.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"

namespace Brawnex::AI {

class SharkCharacterPickUpComponent final : public Characters::ICharacterPickUpComponent,
                                            public engine::ITickable {
public:
    using Inject = engine::InjectCtor<Characters::ICharacterEntity&, const SharkParameters&,
                                      const Characters::IDataHoldable<SharkPickupData>&>;
    SharkCharacterPickUpComponent(Characters::ICharacterEntity& characterEntity,
                                  const SharkParameters& sharkParameters,
                                  const Characters::IDataHoldable<SharkPickupData>& pickupData);
    ~SharkCharacterPickUpComponent() override;

    engine::Event<IPickableItemController&>& onItemPicked() override { return onItemPicked_; }
    engine::Event<IPickableItemController&>& OnItemDrop() override { return onItemDrop_; }
    bool IsItemPickupAvailable() const override { return pickedItem == nullptr; }
    bool HasActiveItem() const override { return pickedItem != nullptr; }
    float DropItemAccessProgress() const override { return 0.0f; }
    IPickableItemController* PickedItem() const override { return pickedItem; }
    Characters::PickUpItemControl* PickUpItemControl() const override { return &jawsItemControl; }
    /// Looks among the overlap hits for another fighter; does nothing with it.
    void PickUpNearestItem() override;
    /// Takes `item` into the jaws by its main part: false when that part is
    /// farther than BasePickUpDistance from the body or the item refuses.
    bool TryPickupItem(IPickableItemController* item) override;
    void DropCurrentItem(bool /*immediately*/) override {}
    void Initialize() override {}
    void DeInitialize() override {}
    /// Would hold the victim at the jaws; never registered.
    void Tick() override;

private:
    void OnVictimAlive();
    void Unsubscribe();

    Characters::ICharacterEntity& characterEntity;
    IPickableItemController* pickedItem = nullptr;
    const SharkParameters& sharkParameters;
    const SharkPickupData& pickupData;
    AI::JawsItemControl& jawsItemControl;
    engine::Event<IPickableItemController&> onItemPicked_;
    engine::Event<IPickableItemController&> onItemDrop_;
    /// The victim whose coming alive the jaws wait for (reads null once it is gone).
    engine::Ref<Characters::ICharacterEntity> victim_;
    engine::EventHandle aliveHandle_{};
};

}  // namespace Brawnex::AI
