#include "fighters/hands/PickUpItemControl.h"

namespace Brawnex::Characters {

engine::Transform* PickUpItemControl::PointTransform() const {
    engine::Rigidbody* point = takeUpPointRigidbody.get();
    return point ? point->transform() : nullptr;
}

void PickUpItemControl::Initialize(ICharacterEntity& owner, engine::Rigidbody* takeUpPoint,
                                   engine::ConfigurableJoint* joint,
                                   Items::ConfigurableJointInstaller* installer) {
    characterEntityOwner = &owner;
    takeUpPointRigidbody = takeUpPoint;
    SetPointJoint(joint);
    jointInstaller = installer;
}

}  // namespace Brawnex::Characters
