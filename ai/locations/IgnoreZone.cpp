/*
 * Turns the trigger events of single colliders into one enter and one exit per fighter or weapon.
 * Enter files a collider under its owner's occupant and raises the event only for a new occupant;
 * Leave and Update strip colliders and raise the exit once none are left. Both collect the
 * departed in a local list and raise their exits after the erasing, so no listener runs while
 * occupants is being changed.
 */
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
        // The body's object is asked only when it differs from the collider's own, which has
        // already been searched.
        if (body && body->gameObject() != object)
            item = body->gameObject()->GetComponent<Items::PickableItemController>();
    }
    // A pickable item that is not a weapon gives null here, as does finding no item.
    return dynamic_cast<Items::WeaponController*>(item);
}

}  // namespace

void IgnoreZone::OnTriggerEnter(engine::Collider& other) {
    if (CharacterControl* fighter = CharacterMainBoneElement::MainBodyCharacter(other))
        Enter(*fighter, false, other);
    if (Items::WeaponController* weapon = WeaponOf(other)) Enter(*weapon, true, other);
}

void IgnoreZone::OnTriggerExit(engine::Collider& other) {
    // By the collider itself: it may have stopped counting since it came in.
    Leave(other);
}

void IgnoreZone::Update() {
    std::vector<Occupant> left;
    // The predicate also trims each occupant's parts, so testing and updating happen in the same
    // pass.
    std::erase_if(occupants, [&](Occupant& o) {
        // A destroyed one is only forgotten: there is nothing left to name.
        if (!o.owner) return true;
        // An inactive owner loses all its parts at once, whatever the state of the single
        // colliders.
        const bool ownerActive = o.owner->gameObject()->activeInHierarchy();
        std::erase_if(o.parts, [&](const engine::Ref<engine::Collider>& ref) {
            const engine::Collider* part = ref.get();
            return !ownerActive || !part || !part->enabled() ||
                   !part->gameObject()->activeInHierarchy() || (o.isWeapon && part->isTrigger());
        });
        if (!o.parts.empty()) return false;
        // A copy, because RaiseExit still needs the owner after the entry has been erased.
        left.push_back(o);
        return true;
    });
    for (const Occupant& o : left) RaiseExit(o);
}

void IgnoreZone::Enter(engine::Component& owner, bool isWeapon, engine::Collider& part) {
    auto it = std::find_if(occupants.begin(), occupants.end(), [&](const Occupant& o) {
        // The flag is matched too, since it decides which type the owner is cast back to when an
        // event is raised.
        return o.owner.get() == &owner && o.isWeapon == isWeapon;
    });
    if (it != occupants.end()) {
        if (std::none_of(it->parts.begin(), it->parts.end(),
                         [&](const auto& ref) { return ref.get() == &part; }))
            it->parts.emplace_back(&part);
        return;
    }
    // Recorded before the event is raised, so listeners run with the occupant already in the list.
    occupants.push_back({&owner, isWeapon, {engine::Ref<engine::Collider>(&part)}});
    if (isWeapon)
        OnAnyWeaponEnter.Invoke(static_cast<Items::WeaponController*>(&owner));
    else
        OnAnyPlayerEnter.Invoke(static_cast<CharacterControl*>(&owner));
}

void IgnoreZone::Leave(engine::Collider& part) {
    std::vector<Occupant> left;
    std::erase_if(occupants, [&](Occupant& o) {
        const size_t before = o.parts.size();
        std::erase_if(o.parts, [&](const auto& ref) { return ref.get() == &part; });
        // An occupant that never held this collider is left alone. For a weapon with two parts
        // inside, the first exit leaves one part and raises nothing; the second empties the list
        // and the weapon leaves.
        if (o.parts.size() == before || !o.parts.empty()) return false;
        if (o.owner) left.push_back(o);
        return true;
    });
    for (const Occupant& o : left) RaiseExit(o);
}

// The casts rely on Enter being given true only with a WeaponController and false only with a
// CharacterControl.
void IgnoreZone::RaiseExit(const Occupant& occupant) {
    if (occupant.isWeapon)
        OnAnyWeaponExit.Invoke(static_cast<Items::WeaponController*>(occupant.owner.get()));
    else
        OnAnyPlayerExit.Invoke(static_cast<CharacterControl*>(occupant.owner.get()));
}

}  // namespace Brawnex::Characters
