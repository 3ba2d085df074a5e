/*
 * Runs a one-item pick-up with a lock after each drop. TryPickupItem checks with CanTryPickup,
 * takes the item into the right hand and finishes in CompletePickup; DropItemFromHands undoes this
 * and starts a timer that clears the lock. The shared state is pickedItem, set once the hand has
 * taken the item and cleared after the drop event. A derived class can put a different grip
 * between the same check and finish steps.
 */
#include "fighters/pickup/CharacterPickUpComponent.h"

#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/animation/FighterCharacterAnimationType.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"
#include "fighters/contracts/components/ICharacterRaycastComponent.h"
#include "fighters/pickup/PickUpHolding.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters {

namespace {

using FighterAnimation = ICharacterAnimationComponent<FighterCharacterAnimationType::Action,
                                                      FighterCharacterAnimationType::Value>;

// An item with no main part leaves the Ref empty, so the result is null and callers must test it.
engine::Rigidbody* MainPartBody(const IPickableItemController& item) {
    engine::Ref<engine::Rigidbody> body;
    item.ItemPickableRigidbodies().TryGetValue(ItemPickablePart::MainPart, body);
    return body.get();
}

}  // namespace

CharacterPickUpComponent::CharacterPickUpComponent(
    ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
    IDataHoldable<CharacterBodyData>& bodyDataHoldable, Services::IGameTimeService& gameTimeService)
    : baseParameters(baseParameters),
      characterEntity(characterEntity),
      rightHand(bodyDataHoldable.Data().RightHandControl()),
      leftHand(bodyDataHoldable.Data().LeftHandControl()),
      bodyData(bodyDataHoldable.Data()),
      gameTimeService(gameTimeService) {}

CharacterPickUpComponent::~CharacterPickUpComponent() {
    // The timer's callback captures this object, so the timer must not outlive it.
    pickupLockTimerTween.Kill();
}

void CharacterPickUpComponent::DeInitialize() {
    pickupLockTimerTween.Kill();
    pickupLockTimerTween = nullptr;
    // A killed timer no longer clears the lock, so it is cleared here; otherwise pick-up would
    // stay unavailable.
    DisablePickUpLock();
}

bool CharacterPickUpComponent::IsItemPickupAvailable() const {
    return IsAliveAndConscious(characterEntity) && rightHand.IsFree() && leftHand.IsFree() &&
           !isPickupLocked;
}

void CharacterPickUpComponent::PickUpNearestItem() {
    PickUpNearestCandidate(*this, characterEntity, bodyData.BodyPartsControl(), kBodyModes);
}

void CharacterPickUpComponent::HandlePickableItems(const std::vector<engine::Collider*>& colliders,
                                                   int count) {
    TakePickUpCandidate(*this, characterEntity, colliders, count, bodyData.BodyPartsControl(),
                        kBodyModes);
}

bool CharacterPickUpComponent::CanTryPickup(IPickableItemController* item) const {
    if (!item) return false;
    if (pickedItem) {
        engine::Debug::LogError("Can't pick up item " + item->ItemName() + "!");
        return false;
    }
    const engine::Rigidbody* itemBody = MainPartBody(*item);
    const engine::Rigidbody* ownBody = characterEntity.CharacterRigidbody();
    if (!itemBody || !ownBody) return false;
    const float reach = baseParameters.ItemPickupDistance();
    // Squares are compared, which spares a root. With a reach of 2, an offset of (1, 0, 1.5) gives
    // 3.25 against 4 and passes; (2, 0, 1) gives 5 and is refused. An item exactly at reach
    // passes.
    if ((itemBody->transform()->position() - ownBody->transform()->position()).sqrMagnitude() >
        reach * reach)
        return false;
    return IsAliveAndConscious(characterEntity);
}

bool CharacterPickUpComponent::TryPickupItem(IPickableItemController* item) {
    if (!CanTryPickup(item)) return false;
    // The distance check used the main part even for a fighter, whose tail is what the hand takes.
    const ItemPickablePart part =
        IsFighterItem(*item) ? ItemPickablePart::TailPart : ItemPickablePart::MainPart;
    if (!rightHand.TryPickUpItem(item, part)) return false;
    CompletePickup(*item);
    return true;
}

void CharacterPickUpComponent::CompletePickup(IPickableItemController& item) {
    pickedItem = &item;
    BeginHolding(characterEntity, baseParameters);
    // The giant and tutorial animations offer only the plain interface.
    if (auto* animation =
            dynamic_cast<FighterAnimation*>(characterEntity.CharacterAnimationComponent()))
        animation->PlayAnimation(FighterCharacterAnimationType::Action::PickUp,
                                 !IsFighterItem(item));
    // By now pickedItem is set, so a listener can read the item back from this component.
    InvokeItemPickedAction(item);
}

void CharacterPickUpComponent::DropCurrentItem(bool /*immediately*/) {
    if (pickedItem) DropItemFromHands();
}

void CharacterPickUpComponent::DropItemFromHands() {
    // Read once, so both hands are released under the same state.
    const bool conscious = IsConscious(&characterEntity);
    for (FighterHandControl* hand : {&leftHand, &rightHand}) ReleaseHand(*hand, conscious);
    // Comes after both releases because it depends on whether the two hands are free.
    EndHoldingWhenFree(characterEntity, baseParameters, leftHand, rightHand);

    EnablePickUpLock();
    RestartPickUpLockTimer(baseParameters, pickupLockTimerTween, [this] { DisablePickUpLock(); });

    if (auto* animation =
            dynamic_cast<FighterAnimation*>(characterEntity.CharacterAnimationComponent()))
        animation->PlayAnimation(FighterCharacterAnimationType::Action::PickUp, false);

    IPickableItemController* dropped = pickedItem;
    // The slow motion reads the thrown fighter from PickedItem.
    if (dropped && characterEntity.CharacterType() == CharacterType::Player &&
        IsFighterItem(*dropped))
        gameTimeService.PlaySlowMoEffect();
    // PickedItem still returns the item during this event; the pointer goes null afterwards. A
    // direct call with nothing held raises no event but still locks pick-up.
    if (dropped) onItemDropEvent.Invoke(*dropped);
    pickedItem = nullptr;
}

}  // namespace Brawnex::Characters
