#pragma once
// PickUpItemControl: something that holds one item at a take-up point (a
// fighter's hand, a hazard's jaws). It keeps its owner, the take-up point's
// rigid body, the point's joint and the installer of the joint that binds
// what it holds; what it holds decides IsFree.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/IPickUpItemSystem.h"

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
