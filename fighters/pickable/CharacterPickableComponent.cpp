/*
 * Tracks the present and the last carrier of this fighter and keeps its colliders in step with
 * being carried. Letting go takes a round trip: this component asks the carrier's pick-up
 * component to drop, and takenBy stays set until SetDropped, SetTakenBy or Reset changes it.
 * Initialize subscribes to the fighter's death, which forces such a drop and then clears the last
 * carrier.
 */
#include "fighters/pickable/CharacterPickableComponent.h"

#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "services/battle/IBattleContext.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters {

CharacterPickableComponent::CharacterPickableComponent(
    ICharacterEntity& characterEntity,
    IDataHoldable<CharacterPickupData>& characterPickupDataHoldable,
    IDataHoldable<CharacterBodyData>& bodyDataHoldable, IBattleService& battleService)
    : characterEntity(characterEntity),
      characterPickupData(characterPickupDataHoldable.Data()),
      characterBodyData(bodyDataHoldable.Data()) {
    // Without a fighter item or a running battle context the style is not set, and nothing later
    // in this class sets it.
    if (IFighterPickableItemController* item = characterPickupData.FighterPickableControl())
        if (const IBattleContext* context = battleService.BattleContext())
            item->SetDamageDealerStyleType(context->FightStyleType());
}

void CharacterPickableComponent::Initialize() {
    // Keeps a repeated call from subscribing twice. Without a live component the flag stays false,
    // so a later call can try again.
    if (isSubscribed) return;
    if (ICharacterLiveComponent* live = characterEntity.CharacterLiveComponent()) {
        deathHandle = live->OnPlayerDeath().Subscribe(
            [this](ICharacterEntity& fighter) { OnPlayerDeathHandler(fighter); });
        isSubscribed = true;
    }
}

void CharacterPickableComponent::DeInitialize() {
    if (!isSubscribed) return;
    // The handler captures this, so the subscription must end before the component does.
    if (ICharacterLiveComponent* live = characterEntity.CharacterLiveComponent())
        live->OnPlayerDeath().Unsubscribe(deathHandle);
    isSubscribed = false;
}

// A missing live or consciousness component means the fighter cannot be taken.
bool CharacterPickableComponent::CanBePickable() const {
    const ICharacterLiveComponent* live = characterEntity.CharacterLiveComponent();
    const ICharacterConsciousEffectComponent* conscious =
        characterEntity.CharacterConsciousEffectComponent();
    return live && live->IsAlive() && conscious && !conscious->IsConscious();
}

IPickableItemController* CharacterPickableComponent::PickableItemController() const {
    // The cast also yields null when the control exists but does not implement
    // IPickableItemController.
    return dynamic_cast<IPickableItemController*>(characterPickupData.FighterPickableControl());
}

void CharacterPickableComponent::SetCollidersStatus(bool status) {
    if (CharacterBodyPartsControl* body = characterBodyData.BodyPartsControl()) {
        body->SetBodyCollidersStatus(status);
        body->SetHandsCollidersStatus(status);
    }
}

void CharacterPickableComponent::SetTakenBy(ICharacterEntity* carrier) {
    // The two carriers are separate atomics, so a reader on another thread can see the new carrier
    // while the last one is still the old.
    SetTakenByValue(carrier);
    if (!carrier) return;
    SetLastTakenByValue(carrier);
    SetCollidersStatus(false);
}

void CharacterPickableComponent::SetDropped() {
    // Only the present carrier is cleared: a fighter that dies after being thrown can still be
    // traced to its thrower.
    SetTakenByValue(nullptr);
    SetCollidersStatus(true);
}

void CharacterPickableComponent::SetTakenCharacterCommandDrop() {
    if (ICharacterEntity* carrier = TakenBy())
        if (ICharacterPickUpComponent* pickUp = carrier->CharacterPickUpComponent())
            pickUp->DropCurrentItem(true);
}

// Changes the two pointers only; it neither switches the colliders back on nor tells the carrier
// to drop.
void CharacterPickableComponent::Reset() {
    SetTakenByValue(nullptr);
    SetLastTakenByValue(nullptr);
}

void CharacterPickableComponent::OnPlayerDeathHandler(ICharacterEntity& /*characterEntity*/) {
    // The live component has credited the kill before announcing the death.
    if (TakenBy()) {
        const IPickableItemController* item = PickableItemController();
        // The drop goes through the item's owner, not TakenBy, so without an item or an owner no
        // drop is requested.
        ICharacterEntity* owner = item ? item->ItemOwner() : nullptr;
        if (ICharacterPickUpComponent* pickUp = owner ? owner->CharacterPickUpComponent() : nullptr)
            pickUp->DropCurrentItem(true);
    }
    // Runs even when nobody carries the fighter, since an earlier drop leaves the last carrier
    // set.
    SetLastTakenByValue(nullptr);
}

}  // namespace Brawnex::Characters
