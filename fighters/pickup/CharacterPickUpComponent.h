#pragma once
// CharacterPickUpComponent: the hand pick-up of fight style TailGrabStyle
// (slot 3). The fighter takes the nearest weapon, or a knocked-out fighter
// by its tail, into its right hand when it is alive, conscious, both hands
// are free and no drop lock holds; it carries what it took more slowly
// turning, its fists off; letting go frees the hands, turns the fists back on
// and locks pick-up for `blockGrabAfterFallTime` seconds (unscaled time). A
// player who throws a carried fighter starts the slow motion.
//
// The player's fighter tries a pick-up every physics step while it walks;
// computer fighters call the same operations from their states. Main thread
// only.

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Inject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/hands/FighterHandControl.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "fighters/pickup/PickUpCandidateSelection.h"
#include "services/time/IGameTimeService.h"

namespace Brawnex::Characters {

class CharacterPickUpComponent : public ICharacterPickUpComponent {
public:
    using Inject =
        engine::InjectCtor<ICharacterEntity&, const CharacterBaseParameters&,
                           IDataHoldable<CharacterBodyData>&, Services::IGameTimeService&>;

    /// The hands are the body data's right and left hand controls.
    CharacterPickUpComponent(ICharacterEntity& characterEntity,
                             const CharacterBaseParameters& baseParameters,
                             IDataHoldable<CharacterBodyData>& bodyDataHoldable,
                             Services::IGameTimeService& gameTimeService);
    ~CharacterPickUpComponent() override;

    // ---- ICharacterPickUpComponent ----------------------------------------------
    engine::Event<IPickableItemController&>& onItemPicked() override { return onItemPickedEvent; }
    engine::Event<IPickableItemController&>& OnItemDrop() override { return onItemDropEvent; }
    /// Alive, conscious, both hands free and not locked.
    bool IsItemPickupAvailable() const override;
    bool HasActiveItem() const override { return pickedItem != nullptr; }
    /// Always 1: what is held can be dropped at once.
    float DropItemAccessProgress() const override { return 1.0f; }
    IPickableItemController* PickedItem() const override { return pickedItem; }
    /// The right hand.
    Characters::PickUpItemControl* PickUpItemControl() const override { return &rightHand; }
    /// Takes the best candidate in reach, unless pick-up is unavailable.
    void PickUpNearestItem() override;
    /// Takes `pickedItem` into the right hand (a knocked-out fighter by its
    /// tail). A held item, a null item, the distance, consciousness, life and
    /// the hand refuse; only the held item is reported. The lock does not.
    bool TryPickupItem(IPickableItemController* pickedItem) override;
    /// Lets go of what is held (`immediately` changes nothing).
    void DropCurrentItem(bool immediately) override;

    /// Nothing to set up.
    void Initialize() override {}
    /// Ends the lock and its timer; a held item stays held.
    void DeInitialize() override;

    /// Left hand, then right: lets go, fists back on (the hands do, and so
    /// does this when conscious), normal turning and the hand attack back when
    /// both are free, the lock, the slow motion of a player's throw, then
    /// OnItemDrop.
    virtual void DropItemFromHands();

    void EnablePickUpLock() { isPickupLocked = true; }
    void DisablePickUpLock() { isPickupLocked = false; }
    bool IsPickupLocked() const { return isPickupLocked; }

    /// The candidate selection on what the sensing found.
    void HandlePickableItems(const std::vector<engine::Collider*>& colliders, int count);

    /// The body modes this component puts the fighter in for what it took.
    static constexpr PickUpBodyModes kBodyModes{BodyMode::PickUpOtherCharacterByTailAutoRotation,
                                                BodyMode::PickUpItem};

protected:
    /// The checks before the hand: a held item (reported), a null item, the
    /// distance from the item's main part, consciousness and life.
    bool CanTryPickup(IPickableItemController* item) const;
    /// The taking after the hand holds it: the fists off, slower turning, the
    /// pick-up animation, onItemPicked.
    void CompletePickup(IPickableItemController& item);
    void InvokeItemPickedAction(IPickableItemController& item) { onItemPickedEvent.Invoke(item); }

    engine::Event<IPickableItemController&> onItemPickedEvent;
    engine::Event<IPickableItemController&> onItemDropEvent;
    IPickableItemController* pickedItem = nullptr;
    const CharacterBaseParameters& baseParameters;
    ICharacterEntity& characterEntity;
    FighterHandControl& rightHand;
    FighterHandControl& leftHand;
    const CharacterBodyData& bodyData;
    Services::IGameTimeService& gameTimeService;
    engine::Tween pickupLockTimerTween;
    bool isPickupLocked = false;
};

}  // namespace Brawnex::Characters
