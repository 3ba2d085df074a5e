/*
 * Carries out two-handed grabs of fighters, with a charged throw, and one-handed holds of weapons.
 * TryPickupItem picks a body part, joins the hands and, for a fighter, starts a tween that feeds
 * SetThrowPowerProgress; that method stores the current throwPower, which DropItemFromHands turns
 * into an impulse. Derived classes supply the might at full charge, react to weapons in
 * OnWeaponPicked and OnWeaponReleased, and decide through RaisesItemEvents whether listeners are
 * told. The hold is marked by pickedItem from a successful take until the very end of the release,
 * which also starts a timed lock.
 */
#include "fighters/pickup/GrabPickUpComponentBase.h"

#include <limits>

#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"
#include "fighters/contracts/components/ICharacterRaycastComponent.h"
#include "fighters/pickup/PickUpHolding.h"
#include "fighters/visuals/ArrowGrabEffectController.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters {

namespace {

using FighterAnimation = ICharacterAnimationComponent<FighterCharacterAnimationType::Action,
                                                      FighterCharacterAnimationType::Value>;

engine::Rigidbody* PartBody(const IPickableItemController& item, ItemPickablePart part) {
    engine::Ref<engine::Rigidbody> body;
    item.ItemPickableRigidbodies().TryGetValue(part, body);
    return body.get();
}

}  // namespace

GrabPickUpComponentBase::GrabPickUpComponentBase(
    ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
    IDataHoldable<CharacterBodyData>& bodyDataHoldable,
    IDataHoldable<CharacterVisualData>& visualDataHoldable, float fullChargeMight)
    : characterEntity(characterEntity),
      baseParameters(baseParameters),
      rightHand(bodyDataHoldable.Data().RightHandControl()),
      leftHand(bodyDataHoldable.Data().LeftHandControl()),
      bodyData(bodyDataHoldable.Data()),
      visualData(visualDataHoldable.Data()),
      throwPrepareDuration(baseParameters.ThrowPrepareDuration()),
      throwPhysicsMight(fullChargeMight) {}

GrabPickUpComponentBase::~GrabPickUpComponentBase() {
    // Both tweens call back into this object, so they have to stop before it goes.
    throwTween.Kill();
    pickupLockTimerTween.Kill();
}

void GrabPickUpComponentBase::DeInitialize() {
    // Stops the charge at its current power and lifts the lock by hand, since the killed timer
    // can't; pickedItem is left as it is.
    throwTween.Kill();
    throwTween = nullptr;
    pickupLockTimerTween.Kill();
    pickupLockTimerTween = nullptr;
    DisablePickUpLock();
}

bool GrabPickUpComponentBase::IsItemPickupAvailable() const {
    return IsAliveAndConscious(characterEntity) && rightHand.IsFree() && leftHand.IsFree() &&
           !isPickupLocked;
}

void GrabPickUpComponentBase::PlayAction(FighterCharacterAnimationType::Action action,
                                         bool isActive) const {
    // The giant and tutorial animations offer only the plain interface.
    if (auto* animation =
            dynamic_cast<FighterAnimation*>(characterEntity.CharacterAnimationComponent()))
        animation->PlayAnimation(action, isActive);
}

void GrabPickUpComponentBase::PickUpNearestItem() {
    PickUpNearestCandidate(*this, characterEntity, bodyData.BodyPartsControl(), kBodyModes);
}

void GrabPickUpComponentBase::HandlePickableItems(const std::vector<engine::Collider*>& colliders,
                                                  int count) {
    TakePickUpCandidate(*this, characterEntity, colliders, count, bodyData.BodyPartsControl(),
                        kBodyModes);
}

// Finds the nearest part that lies beyond blockDistance, then refuses it if it is out of reach.
// With a block distance of 0.5 and a reach of 2, a main part at 0.3 is too close (0.09 against
// 0.25) and an added part at 1.2 is taken (1.44 lies between 0.25 and 4).
ItemPickablePart GrabPickUpComponentBase::ChoosePickablePart(const IPickableItemController& item,
                                                             const engine::Vector3& from,
                                                             float blockDistance, float reach) {
    ItemPickablePart best = ItemPickablePart::None;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& entry : item.ItemPickableRigidbodies()) {
        if (entry.Key == ItemPickablePart::TailPart) continue;
        const engine::Rigidbody* body = entry.Value.get();
        if (!body) continue;
        const float distance = (body->transform()->position() - from).sqrMagnitude();
        if (distance > blockDistance * blockDistance && distance < bestDistance) {
            best = entry.Key;
            bestDistance = distance;
        }
    }
    // With no candidate, bestDistance is still the largest float, so the result is None as well.
    return bestDistance > reach * reach ? ItemPickablePart::None : best;
}

bool GrabPickUpComponentBase::TryPickupItem(IPickableItemController* item) {
    if (!item) return false;
    if (pickedItem) {
        engine::Debug::LogError("Can't pick up item " + item->ItemName() + "!");
        return false;
    }
    const engine::Rigidbody* ownBody = characterEntity.CharacterRigidbody();
    if (!ownBody) return false;
    const ItemPickablePart part = ChoosePickablePart(*item, ownBody->transform()->position(),
                                                     baseParameters.ItemPickupBlockDistance(),
                                                     baseParameters.ItemPickupDistance());
    if (part == ItemPickablePart::None) return false;
    if (!IsAliveAndConscious(characterEntity)) return false;
    // The right hand decides: if it refuses, the left joint has not been made and no hold state
    // has changed.
    if (!rightHand.TryPickUpItem(item, part)) return false;

    const bool isFighter = IsFighterItem(*item);
    // The left hand takes the other of the two body parts, so a right hand on the added part puts
    // the left on the main part.
    if (isFighter)
        leftHand.CreateConfigurationJoint(*item,
                                          part == ItemPickablePart::MainPart
                                              ? ItemPickablePart::AddedPart
                                              : ItemPickablePart::MainPart,
                                          true);
    pickedItem = item;
    BeginHolding(characterEntity, baseParameters);

    if (isFighter) {
        PlayAction(FighterCharacterAnimationType::Action::Grab, true);
        SetGrabEffectEnabled(true);
        SetGrabEffectProgress(0);
        // A charge left from before would write the same progress as the new one.
        throwTween.Kill();
        // Progress runs evenly from 0 to 1. With a duration of 2 seconds and a might of 30,
        // letting go after 0.5 seconds gives progress 0.25 and a throwPower of 7.5.
        throwTween = engine::Tween::To([] { return 0.0f; },
                                       [this](float value) { SetThrowPowerProgress(value); }, 1.0f,
                                       throwPrepareDuration)
                         .SetEase(engine::Ease::Linear);
    } else {
        OnWeaponPicked(*item);
    }
    if (RaisesItemEvents()) onItemPickedEvent.Invoke(*item);
    return true;
}

// Called on each step of the charge; the hand, the arrow and the animation get the same value that
// scales the throw.
void GrabPickUpComponentBase::SetThrowPowerProgress(float progress) {
    dropItemAccessProgress = progress;
    throwPower = throwPhysicsMight * progress;
    rightHand.SetThrowPowerPercent(progress);
    SetGrabEffectProgress(progress);
    if (auto* animation =
            dynamic_cast<FighterAnimation*>(characterEntity.CharacterAnimationComponent()))
        animation->SetAnimationValue(FighterCharacterAnimationType::Value::ThrowPower, progress);
}

void GrabPickUpComponentBase::SetGrabEffectEnabled(bool isEnabled) {
    // Only the player's arrow is switched; a call for another fighter returns here.
    if (characterEntity.CharacterType() != CharacterType::Player) return;
    if (ArrowGrabEffectController* arrow = visualData.ArrowGrabEffectController())
        arrow->SetIsEnabled(isEnabled);
}

void GrabPickUpComponentBase::SetGrabEffectProgress(float progress) {
    if (ArrowGrabEffectController* arrow = visualData.ArrowGrabEffectController())
        arrow->SetProgress(progress);
}

void GrabPickUpComponentBase::DropCurrentItem(bool /*immediately*/) {
    // Played even when nothing is held; the release below needs an item.
    PlayAction(FighterCharacterAnimationType::Action::Ungrab, true);
    if (pickedItem) DropItemFromHands();
}

void GrabPickUpComponentBase::DropItemFromHand(FighterHandControl& hand) {
    ReleaseHand(hand, IsConscious(&characterEntity));
}

engine::Vector3 GrabPickUpComponentBase::ThrowImpulse(float might) const {
    const engine::Rigidbody* ownBody = characterEntity.CharacterRigidbody();
    const engine::Vector3 forward = ownBody ? ownBody->transform()->forward() : engine::Vector3();
    // The offset is added to the direction before scaling, so the upward part grows with the
    // might: forward (0, 0, 1), offset 0.5 and might 30 give (0, 15, 30).
    return {forward.x * might, (forward.y + baseParameters.ThrowYOffset()) * might,
            forward.z * might};
}

void GrabPickUpComponentBase::DropItemFromHands() {
    IPickableItemController* held = pickedItem;
    leftHand.DestroyConfigurableJoint();
    DropItemFromHand(rightHand);
    EndHoldingWhenFree(characterEntity, baseParameters, leftHand, rightHand);

    EnablePickUpLock();
    RestartPickUpLockTimer(baseParameters, pickupLockTimerTween, [this] { DisablePickUpLock(); });
    // Ends the charge without resetting throwPower, so the impulse below uses the power reached at
    // this moment.
    throwTween.Kill();
    throwTween = nullptr;

    if (held) {
        if (const auto* fighterItem = dynamic_cast<const IFighterPickableItemController*>(held)) {
            // A victim that has woken up is only released.
            if (!IsConscious(fighterItem->PassedOutFighter())) {
                if (engine::Rigidbody* body = PartBody(*held, ItemPickablePart::MainPart))
                    body->AddForce(ThrowImpulse(throwPower), engine::ForceMode::Impulse);
                PlayAction(FighterCharacterAnimationType::Action::Throw, true);
            }
            // The arrow goes with the victim either way: a released victim
            // leaves nothing to charge.
            SetGrabEffectEnabled(false);
        } else {
            // The right hand has already let go here, so the hook can push the weapon away.
            OnWeaponReleased(*held);
        }
        if (RaisesItemEvents()) onItemDropEvent.Invoke(*held);
    }
    // Cleared last, so the hooks and listeners above still find the item set.
    pickedItem = nullptr;
}

}  // namespace Brawnex::Characters
