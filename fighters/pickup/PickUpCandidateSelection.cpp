#include "fighters/pickup/PickUpCandidateSelection.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "fighters/body/CharacterBodyPartsControl.h"
#include "world/contracts/items/ICharacterWeapon.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters {

bool IsFighterItem(const IPickableItemController& item) {
    return dynamic_cast<const IFighterPickableItemController*>(&item) != nullptr;
}

IPickableItemController* SelectPickUpCandidate(const ICharacterEntity& self,
                                               const std::vector<engine::Collider*>& colliders,
                                               int count, const IPickableItemController* heldItem) {
    IPickableItemController* weapon = nullptr;
    IPickableItemController* fighter = nullptr;
    const int n = std::min(count, static_cast<int>(colliders.size()));
    for (int i = 0; i < n; ++i) {
        const engine::Collider* collider = colliders[i];
        if (!collider) break;
        auto* item = collider->gameObject()->GetComponentInParent<IPickableItemController>();
        if (!item || item == heldItem) continue;
        if (!weapon && dynamic_cast<const ICharacterWeapon*>(item)) weapon = item;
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
    if (body->LastMode() != mode) body->SetBodyPartsState(mode, false);
}

}  // namespace Brawnex::Characters
