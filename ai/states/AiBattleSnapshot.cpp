/*
 * Copies the battle into plain values and serves them to other threads. Capture reads the live
 * components without the lock, then swaps in the fighters, the weapons and the own data together
 * under it. Each lookup takes the same lock and returns a copy, so a caller holds nothing that the
 * next Capture could change. Two separate lookups may still see two different captures.
 */
#include "ai/states/AiBattleSnapshot.h"

#include <utility>

#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/IsFighterAlive.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/contracts/components/ICharacterPickableComponent.h"
#include "world/contracts/items/ICharacterWeapon.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters {

namespace {

// Fills in the fields step by step and returns early where a component or item is missing, leaving
// the remaining fields at their defaults.
AiBattleSnapshot::Own CopyOwn(const ICharacterEntity& self) {
    AiBattleSnapshot::Own own;
    own.position = self.Position();
    // Set up front so that both early returns below leave a usable position.
    own.heldItemPosition = own.position;
    if (const ICharacterAttackComponent* attack = self.CharacterAttackComponent())
        own.isAttackActive = attack->IsAttackActive();
    const ICharacterPickUpComponent* pickUp = self.CharacterPickUpComponent();
    if (!pickUp) return own;
    own.hasActiveItem = pickUp->HasActiveItem();
    own.isItemPickupAvailable = pickUp->IsItemPickupAvailable();
    own.dropItemAccessProgress = pickUp->DropItemAccessProgress();
    IPickableItemController* held = pickUp->PickedItem();
    if (!held) return own;
    own.heldItemPosition = held->Position();
    // The kind of item is found by its interfaces, with the fighter case tested first: an item
    // that had both would count as a Fighter. Only this case sets carriedFighter.
    if (const auto* fighter = dynamic_cast<const IFighterPickableItemController*>(held)) {
        own.heldItem = AiBattleSnapshot::HeldItem::Fighter;
        own.carriedFighter = fighter->PassedOutFighter();
    } else if (dynamic_cast<const ICharacterWeapon*>(held)) {
        own.heldItem = AiBattleSnapshot::HeldItem::Weapon;
    } else {
        own.heldItem = AiBattleSnapshot::HeldItem::Other;
    }
    return own;
}

}  // namespace

void AiBattleSnapshot::Capture(const ICharacterEntity& self,
                               const std::vector<ICharacterEntity*>& fighters,
                               const std::vector<ICharacterWeapon*>& weapons) {
    // Built in local vectors so that readers are not blocked while the components are queried.
    std::vector<Fighter> copiedFighters;
    copiedFighters.reserve(fighters.size());
    for (ICharacterEntity* entity : fighters) {
        if (!entity) continue;
        Fighter& f = copiedFighters.emplace_back();
        f.entity = entity;
        f.position = entity->Position();
        f.isAlive = IsFighterAlive(entity);
        // Without this component the fighter keeps the default and counts as conscious; without a
        // pickable component it counts as carried by nobody.
        if (const ICharacterConsciousEffectComponent* c =
                entity->CharacterConsciousEffectComponent())
            f.isConscious = c->IsConscious();
        if (const ICharacterPickableComponent* p = entity->CharacterPickableComponent())
            f.takenBy = p->TakenBy();
    }
    std::vector<Weapon> copiedWeapons;
    copiedWeapons.reserve(weapons.size());
    for (ICharacterWeapon* weapon : weapons) {
        if (!weapon) continue;
        copiedWeapons.push_back({weapon, weapon->Position(), weapon->IsTaken()});
    }
    Own own = CopyOwn(self);

    // Taken only for the replacement. All three parts change under one lock, so no reader finds
    // new fighters beside old weapons within a single call.
    std::lock_guard lock(mutex_);
    fighters_ = std::move(copiedFighters);
    weapons_ = std::move(copiedWeapons);
    own_ = own;
}

// Matches by address and does not dereference the pointer, so a worker thread may pass one it must
// not follow. A linear search; if an entity was listed twice, the first entry is returned.
std::optional<AiBattleSnapshot::Fighter> AiBattleSnapshot::FindFighter(
    const ICharacterEntity* entity) const {
    if (!entity) return std::nullopt;
    std::lock_guard lock(mutex_);
    for (const Fighter& f : fighters_)
        if (f.entity == entity) return f;
    return std::nullopt;
}

// Works like FindFighter, with an empty result for null or for a weapon absent from the last
// capture.
std::optional<AiBattleSnapshot::Weapon> AiBattleSnapshot::FindWeapon(
    const ICharacterWeapon* weapon) const {
    if (!weapon) return std::nullopt;
    std::lock_guard lock(mutex_);
    for (const Weapon& w : weapons_)
        if (w.weapon == weapon) return w;
    return std::nullopt;
}

AiBattleSnapshot::Own AiBattleSnapshot::OwnFighter() const {
    std::lock_guard lock(mutex_);
    return own_;
}

// Returns the whole list by value, so the caller can loop over it without holding the lock. Empty
// before the first Capture.
std::vector<AiBattleSnapshot::Fighter> AiBattleSnapshot::Fighters() const {
    std::lock_guard lock(mutex_);
    return fighters_;
}

std::vector<AiBattleSnapshot::Weapon> AiBattleSnapshot::Weapons() const {
    std::lock_guard lock(mutex_);
    return weapons_;
}

}  // namespace Brawnex::Characters
