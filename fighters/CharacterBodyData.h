#pragma once
// The fighter's body, set on the template: the ragdoll's body parts control
// and, per hand, the take-up point's rigid body and joint and the installer of
// the joint that holds what the hand takes up.

#include "engine/core/Ref.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/body/CharacterBodyPartsControl.h"
#include "world/contracts/items/ConfigurableJointInstaller.h"

namespace Brawnex::Characters {

struct CharacterBodyData {
    struct HandControlParameters {
        engine::Ref<engine::Rigidbody> takeUpPointRigidbody;
        engine::Ref<engine::ConfigurableJoint> pointJoint;
        Items::ConfigurableJointInstaller jointInstaller;

        engine::Rigidbody* TakeUpPointRigidbody() const { return takeUpPointRigidbody.get(); }
        engine::ConfigurableJoint* PointJoint() const { return pointJoint.get(); }

        template <class V>
        void Fields(V& v) {
            v("takeUpPointRigidbody", takeUpPointRigidbody);
            v("pointJoint", pointJoint);
            v("jointInstaller", jointInstaller);
        }
    };

    engine::Ref<CharacterBodyPartsControl> bodyPartsControl;
    HandControlParameters rightHandParameters;
    HandControlParameters leftHandParameters;

    CharacterBodyPartsControl* BodyPartsControl() const { return bodyPartsControl.get(); }
    const HandControlParameters& RightHandParameters() const { return rightHandParameters; }
    const HandControlParameters& LeftHandParameters() const { return leftHandParameters; }

    template <class V>
    void Fields(V& v) {
        v("bodyPartsControl", bodyPartsControl);
        v("rightHandParameters", rightHandParameters);
        v("leftHandParameters", leftHandParameters);
    }
};

}  // namespace Brawnex::Characters
