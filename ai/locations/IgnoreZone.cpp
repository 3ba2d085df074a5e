#include "ai/locations/IgnoreZone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/CharacterMainBoneElement.h"

namespace Brawnex::Characters {

namespace {

/// The weapon a solid collider is part of: on its object, else on its body's.
Items::WeaponController* WeaponOf(const engine::Collider& collider) {
    if (collider.isTrigger()) return nullptr;
    engine::GameObject* object = collider.gameObject();
    auto* item = object->GetComponent<Items::PickableItemController>();
    if (!item) {
        engine::Rigidbody* body = collider.attachedRigidbody();
        if (body && body->gameObject() != object)
            item = body->gameObject()->GetComponent<Items::PickableItemController>();
    }
    return dynamic_cast<Items::WeaponController*>(item);
}

}  // namespace

void IgnoreZone::OnTriggerEnter(engine::Collider& other) {
    if (CharacterControl* fighter = CharacterMainBoneElement::MainBodyCharacter(other))
        Count(*fighter, false, true);
    if (Items::WeaponController* weapon = WeaponOf(other)) Count(*weapon, true, true);
}

void IgnoreZone::OnTriggerExit(engine::Collider& other) {
    if (CharacterControl* fighter = CharacterMainBoneElement::MainBodyCharacter(other))
        Count(*fighter, false, false);
    if (Items::WeaponController* weapon = WeaponOf(other)) Count(*weapon, true, false);
}

void IgnoreZone::Update() {
    // A destroyed one is only forgotten: there is nothing left to name.
    std::vector<Occupant> deactivated;
    std::erase_if(occupants, [&](const Occupant& o) {
        if (!o.owner) return true;
        if (o.owner->gameObject()->activeInHierarchy()) return false;
        deactivated.push_back(o);
        return true;
    });
    for (const Occupant& o : deactivated) RaiseExit(o);
}

void IgnoreZone::Count(engine::Component& owner, bool isWeapon, bool entered) {
    auto it = std::find_if(occupants.begin(), occupants.end(),
                           [&](const Occupant& o) { return o.owner.get() == &owner; });
    if (entered) {
        if (it != occupants.end() && ++it->parts > 1) return;
        if (it == occupants.end()) occupants.push_back({&owner, isWeapon, 1});
        if (isWeapon)
            OnAnyWeaponEnter.Invoke(static_cast<Items::WeaponController*>(&owner));
        else
            OnAnyPlayerEnter.Invoke(static_cast<CharacterControl*>(&owner));
        return;
    }
    // It came in before the zone counted (or was already let go).
    if (it == occupants.end() || --it->parts > 0) return;
    const Occupant left = *it;
    occupants.erase(it);
    RaiseExit(left);
}

void IgnoreZone::RaiseExit(const Occupant& occupant) {
    if (occupant.isWeapon)
        OnAnyWeaponExit.Invoke(static_cast<Items::WeaponController*>(occupant.owner.get()));
    else
        OnAnyPlayerExit.Invoke(static_cast<CharacterControl*>(occupant.owner.get()));
}

}  // namespace Brawnex::Characters
