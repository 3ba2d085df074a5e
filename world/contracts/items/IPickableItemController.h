#pragma once
// Something a fighter's hand can hold: an arena weapon, a fighter's own weapon
// or a knocked-out fighter. The fighters' hands and pick-up components call
// it; the world's item controllers implement it.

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
    virtual ~IPickableItemController() = default;

    /// The fighter holding it; null when free.
    virtual Characters::ICharacterEntity* ItemOwner() const = 0;
    virtual const Module::General::SerializableDictionary<ItemPickablePart,
                                                          engine::Ref<engine::Rigidbody>>&
    ItemPickableRigidbodies() const = 0;
    virtual engine::Vector3 Position() const = 0;
    /// Euler angles in degrees.
    virtual engine::Vector3 Rotation() const = 0;
    /// The name of the item's scene object.
    virtual std::string ItemName() const = 0;
    virtual bool IsTaken() const = 0;
    virtual bool CanItemBreak() const = 0;
    virtual bool TryBecomePickedUp(Characters::ICharacterEntity& fighter,
                                   Characters::IPickUpItemSystem& activeHand,
                                   ItemPickablePart takeBy) = 0;
    virtual void Drop() = 0;
};

}  // namespace Brawnex
