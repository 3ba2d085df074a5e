#pragma once
// PickUpItemControl: something that holds one item at a take-up point (a
// fighter's hand, a hazard's jaws). It keeps its owner, the take-up point's
// rigid body, the point's joint and the installer of the joint that binds
// what it holds; what it holds decides IsFree.
//
// Taking an item asks the item first (it may refuse: taken already, or a
// fighter that cannot be carried now), then joins the held part's body to the
// take-up point: a weapon or a tail rigidly with the weapon options, a body
// where it was taken with the character options. Letting go destroys the
// joint at once and tells the item.
// Main thread only.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/IPickUpItemSystem.h"
#include "world/contracts/items/ItemPickablePart.h"

namespace Brawnex {
class IPickableItemController;
}
namespace Brawnex::Items {
class ConfigurableJointInstaller;
}

namespace Brawnex::Characters {

class ICharacterEntity;

class PickUpItemControl : public IPickUpItemSystem {
public:
    engine::ConfigurableJoint* PointJoint() const override { return pointJoint.get(); }
    virtual void SetPointJoint(engine::ConfigurableJoint* value) { pointJoint = value; }
    /// The take-up point's transform; null without a take-up point.
    engine::Transform* PointTransform() const override;
    virtual engine::Rigidbody* PickUpPointRigidbody() const { return takeUpPointRigidbody.get(); }

    /// Keeps the owner, the take-up point, its joint and the joint installer
    /// (the owner's record keeps the installer).
    virtual void Initialize(ICharacterEntity& owner, engine::Rigidbody* takeUpPoint,
                            engine::ConfigurableJoint* joint,
                            Items::ConfigurableJointInstaller* jointInstaller);

    /// Takes `newItem` by its part `takeBy`. Refused (false) for a missing
    /// item, the owner's own body, a busy holder, or when the item refuses.
    virtual bool TryPickUpItem(IPickableItemController* newItem, ItemPickablePart takeBy);
    /// Lets go of what it holds; false when it holds nothing.
    virtual bool TryDropItem();
    /// Joins the body of `pickableItem`'s part `itemRigidbody` to the take-up
    /// point and holds the item from now on. `isCharacterPickable`: the item
    /// is a knocked-out fighter.
    virtual void CreateConfigurationJoint(IPickableItemController& pickableItem,
                                          ItemPickablePart itemRigidbody, bool isCharacterPickable);
    /// Destroys the joint, tells the held item it is dropped and forgets it.
    virtual void DestroyConfigurableJoint();

    /// The item exists, is not the owner's own body and the holder is free.
    bool IsCanPickedItem(const IPickableItemController* pickedItem) const;

    /// The fighter the holder belongs to; null before Initialize.
    ICharacterEntity* CharacterEntityOwner() const { return characterEntityOwner; }
    /// What it holds; null when nothing.
    IPickableItemController* PickedItem() const { return pickedItem; }

protected:
    ICharacterEntity* characterEntityOwner = nullptr;
    IPickableItemController* pickedItem = nullptr;
    engine::Ref<engine::Rigidbody> takeUpPointRigidbody;
    Items::ConfigurableJointInstaller* jointInstaller = nullptr;

private:
    engine::Ref<engine::ConfigurableJoint> pointJoint;
};

}  // namespace Brawnex::Characters
