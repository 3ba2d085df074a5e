#pragma once
// GrabPickUpComponentBase: what the two body-grab pick-up components share.
// A knocked-out fighter is grabbed with both hands by its nearest allowed
// body part (never the tail, never a part closer than
// `itemPickupBlockDistance`); while it is held a throw charges from 0 to 1
// over `throwPrepareDuration` seconds (scaled time), shown by the player's
// grab arrow and the animation's ThrowPower value. Letting go throws a
// still-unconscious victim along the fighter's forward direction, lifted by
// `throwYOffset`, with an impulse of the full-charge might times the charge.
// A weapon is held in the right hand by its nearest allowed part; the
// derived component decides its animation and what letting go does to it.
// Letting go locks pick-up for `blockGrabAfterFallTime` seconds (unscaled).
//
// Main thread only: physics-step input, the computer fighters' main-thread
// half, the frame tick.

#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "fighters/IDataHoldable.h"
#include "fighters/animation/FighterCharacterAnimationType.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/contracts/CharacterVisualData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/hands/FighterHandControl.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "fighters/pickup/PickUpCandidateSelection.h"
#include "world/contracts/items/ItemPickablePart.h"

namespace Brawnex::Characters {

class GrabPickUpComponentBase : public ICharacterPickUpComponent {
public:
    ~GrabPickUpComponentBase() override;

    // ---- ICharacterPickUpComponent ----------------------------------------------
    engine::Event<IPickableItemController&>& onItemPicked() override { return onItemPickedEvent; }
    engine::Event<IPickableItemController&>& OnItemDrop() override { return onItemDropEvent; }
    /// Alive, conscious, both hands free and not locked.
    bool IsItemPickupAvailable() const override;
    bool HasActiveItem() const override { return pickedItem != nullptr; }
    /// The charge (0..1): 0 before the first grab, kept after a release until
    /// the next charge starts.
    float DropItemAccessProgress() const override { return dropItemAccessProgress; }
    IPickableItemController* PickedItem() const override { return pickedItem; }
    /// The right hand.
    Characters::PickUpItemControl* PickUpItemControl() const override { return &rightHand; }
    /// Takes the best candidate in reach, unless pick-up is unavailable.
    void PickUpNearestItem() override;
    /// Takes `pickedItem` by its nearest allowed part; a knocked-out fighter
    /// also by its second part in the left hand, and the charge starts. A held
    /// item (reported), a null item, no part in reach, consciousness, life and
    /// the hand refuse. The lock does not.
    bool TryPickupItem(IPickableItemController* pickedItem) override;
    /// The Ungrab animation, then lets go (or throws) what is held;
    /// `immediately` changes nothing.
    void DropCurrentItem(bool immediately) override;

    void Initialize() override {}
    /// Ends the charge, the lock and its timer; a held item stays held.
    void DeInitialize() override;

    /// The part of `item` a hand takes: the nearest one to this fighter's main
    /// body beyond `blockDistance` (the tail skipped, a tie keeps the earlier
    /// part), or None when no part lies beyond it within `reach`.
    static ItemPickablePart ChoosePickablePart(const IPickableItemController& item,
                                               const engine::Vector3& from, float blockDistance,
                                               float reach);

    /// The candidate selection on what the sensing found.
    void HandlePickableItems(const std::vector<engine::Collider*>& colliders, int count);
    /// Lets go of both hands; throws a still-unconscious victim with the
    /// charge reached.
    void DropItemFromHands();
    /// Shows or hides the grab arrow, for the player's fighter only.
    void SetGrabEffectEnabled(bool isEnabled);
    /// The grab arrow's progress, for every fighter.
    void SetGrabEffectProgress(float progress);
    /// One step of the charge: progress, throw power, the fist's throw power,
    /// the arrow and the animation's ThrowPower value.
    void SetThrowPowerProgress(float progress);

    void EnablePickUpLock() { isPickupLocked = true; }
    void DisablePickUpLock() { isPickupLocked = false; }
    bool IsPickupLocked() const { return isPickupLocked; }
    /// The force factor of the next throw.
    float ThrowPower() const { return throwPower; }

    static constexpr PickUpBodyModes kBodyModes{BodyMode::PickUpOtherCharacterByBody,
                                                BodyMode::PickUpItem};

protected:
    /// `fullChargeMight`: the throw's force factor at full charge.
    GrabPickUpComponentBase(ICharacterEntity& characterEntity,
                            const CharacterBaseParameters& baseParameters,
                            IDataHoldable<CharacterBodyData>& bodyDataHoldable,
                            IDataHoldable<CharacterVisualData>& visualDataHoldable,
                            float fullChargeMight);

    /// A weapon has just been taken.
    virtual void OnWeaponPicked(IPickableItemController& weapon) = 0;
    /// A weapon has just been let go of (the hands are free).
    virtual void OnWeaponReleased(IPickableItemController& weapon) = 0;
    /// Whether onItemPicked and OnItemDrop are raised.
    virtual bool RaisesItemEvents() const = 0;

    /// Lets go with one hand; its fist comes back on when this fighter is conscious.
    void DropItemFromHand(FighterHandControl& hand);
    /// An impulse along this fighter's forward direction, lifted by
    /// `throwYOffset`, times `might`.
    engine::Vector3 ThrowImpulse(float might) const;
    void PlayAction(FighterCharacterAnimationType::Action action, bool isActive) const;

    ICharacterEntity& characterEntity;
    const CharacterBaseParameters& baseParameters;
    FighterHandControl& rightHand;
    FighterHandControl& leftHand;
    IPickableItemController* pickedItem = nullptr;
    const CharacterBodyData& bodyData;
    const CharacterVisualData& visualData;
    engine::Tween pickupLockTimerTween;
    bool isPickupLocked = false;
    float throwPower = 0;
    engine::Tween throwTween;
    float throwPrepareDuration = 0;
    /// The force factor at full charge.
    float throwPhysicsMight = 0;
    engine::Event<IPickableItemController&> onItemPickedEvent;
    engine::Event<IPickableItemController&> onItemDropEvent;
    float dropItemAccessProgress = 0;
};

}  // namespace Brawnex::Characters
