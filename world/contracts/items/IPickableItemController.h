#pragma once
// Something a fighter's hand can hold: an arena weapon, a fighter's own weapon
// or a knocked-out fighter. The fighters' hands and pick-up components call
// it; the world's item controllers (PickableItemController and its kinds)
// implement it. The fighter parts find it on a collider's object or its
// nearest parent.
//
// Threads: Position and Rotation are per-frame copies that the AI's worker
// tasks may read; everything else is main-thread only.

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "library/containers/SerializableDictionary.h"
#include "world/contracts/items/ItemPickablePart.h"

namespace Brawnex::Characters {
class ICharacterEntity;
class IPickUpItemSystem;
}  // namespace Brawnex::Characters

namespace Brawnex {

class IPickableItemController {
public:
    using PickableRigidbodies =
        Module::General::SerializableDictionary<ItemPickablePart, engine::Ref<engine::Rigidbody>>;

    virtual ~IPickableItemController() = default;

    /// The fighter holding it; null when free.
    virtual Characters::ICharacterEntity* ItemOwner() const = 0;
    /// The bodies a hand may hold, by part, in stored order.
    virtual const PickableRigidbodies& ItemPickableRigidbodies() const = 0;
    /// World position, cached once per frame.
    virtual engine::Vector3 Position() const = 0;
    /// Euler angles in degrees, cached with Position.
    virtual engine::Vector3 Rotation() const = 0;
    /// The name of the item's scene object.
    virtual std::string ItemName() const = 0;
    virtual bool IsTaken() const = 0;
    virtual bool CanItemBreak() const = 0;
    /// Refused (false) when the item is taken or cannot be held by this fighter
    /// now; otherwise the fighter owns it, held by `takeBy`.
    virtual bool TryBecomePickedUp(Characters::ICharacterEntity& fighter,
                                   Characters::IPickUpItemSystem& activeHand,
                                   ItemPickablePart takeBy) = 0;
    /// Lets go: no owner, gravity and the take-up volume back on. Nothing when free.
    virtual void Drop() = 0;
    /// Where the item waits and comes back; moves it there (and into its
    /// waiting look, for a weapon).
    virtual void SetStartPosition(const engine::Vector3& position) = 0;
};

}  // namespace Brawnex
