/*
 * Turns a list of sensed colliders into at most one held item. PickUpNearestCandidate checks
 * availability and asks the fighter's sensing for colliders, TakePickUpCandidate has one chosen
 * and offers it to the component's own TryPickupItem, and the body mode changes only after that
 * succeeds. No state is kept here; the held item is read from the component on each attempt.
 */
#include "fighters/pickup/PickUpCandidateSelection.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "fighters/body/CharacterBodyPartsControl.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/contracts/components/ICharacterRaycastComponent.h"
#include "world/contracts/items/ICharacterWeapon.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters {

bool IsFighterItem(const IPickableItemController& item) {
    return dynamic_cast<const IFighterPickableItemController*>(&item) != nullptr;
}

// With a weapon, fighter A and fighter B in that order, `weapon` is set first, then `fighter`
// becomes A; B finds it taken, and A is returned. The loop can't stop at the weapon, because a
// later fighter outranks it.
IPickableItemController* SelectPickUpCandidate(const ICharacterEntity& self,
                                               const std::vector<engine::Collider*>& colliders,
                                               int count, const IPickableItemController* heldItem) {
    IPickableItemController* weapon = nullptr;
    IPickableItemController* fighter = nullptr;
    // `count` may exceed the vector's size without reading past its end; zero or a negative count
    // gives no candidate.
    const int n = std::min(count, static_cast<int>(colliders.size()));
    for (int i = 0; i < n; ++i) {
        const engine::Collider* collider = colliders[i];
        if (!collider) break;
        auto* item = collider->gameObject()->GetComponentInParent<IPickableItemController>();
        // Skipping the held item keeps it from hiding another one behind it in the list.
        if (!item || item == heldItem) continue;
        if (!weapon && dynamic_cast<const ICharacterWeapon*>(item)) weapon = item;
        // The fighter's own body can be among the colliders, so it is ruled out by comparing
        // entities.
        if (const auto* body = dynamic_cast<const IFighterPickableItemController*>(item);
            body && !fighter && body->PassedOutFighter() != &self)
            fighter = item;
    }
    return fighter ? fighter : weapon;
}

void SetPickUpBodyMode(CharacterBodyPartsControl* body, const IPickableItemController& taken,
                       const PickUpBodyModes& modes) {
    if (!body) return;
    const BodyMode mode = IsFighterItem(taken) ? modes.fighterTaken : modes.weaponTaken;
    // A body already in the wanted mode is left alone, so its parts' state isn't applied again.
    if (body->LastMode() != mode) body->SetBodyPartsState(mode, false);
}

void TakePickUpCandidate(ICharacterPickUpComponent& pickUp, const ICharacterEntity& self,
                         const std::vector<engine::Collider*>& colliders, int count,
                         CharacterBodyPartsControl* body, const PickUpBodyModes& modes) {
    IPickableItemController* candidate =
        SelectPickUpCandidate(self, colliders, count, pickUp.PickedItem());
    // A refused candidate ends the attempt: the second-best one isn't tried, and the body keeps
    // its mode.
    if (!candidate || !pickUp.TryPickupItem(candidate)) return;
    SetPickUpBodyMode(body, *candidate, modes);
}

void PickUpNearestCandidate(ICharacterPickUpComponent& pickUp, const ICharacterEntity& self,
                            CharacterBodyPartsControl* body, const PickUpBodyModes& modes) {
    if (!pickUp.IsItemPickupAvailable()) return;
    ICharacterRaycastComponent* raycast = self.CharacterRaycastComponent();
    if (!raycast) return;
    int count = 0;
    // The call fills `count`, which must therefore be read only afterwards.
    const std::vector<engine::Collider*> colliders = raycast->GetOverlapHitColliders(count);
    TakePickUpCandidate(pickUp, self, colliders, count, body, modes);
}

bool IsAliveAndConscious(const ICharacterEntity& fighter) {
    const ICharacterLiveComponent* live = fighter.CharacterLiveComponent();
    const ICharacterConsciousEffectComponent* conscious =
        fighter.CharacterConsciousEffectComponent();
    // A fighter lacking either component counts as unable to pick up.
    return live && live->IsAlive() && conscious && conscious->IsConscious();
}

}  // namespace Brawnex::Characters
