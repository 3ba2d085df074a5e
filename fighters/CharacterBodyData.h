#pragma once
// The fighter's body parts, set on the template: per hand the take-up point's
// rigid body and joint.

#include "engine/core/Ref.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

namespace Brawnex::Characters {

struct CharacterBodyData {
    struct HandControlParameters {
        engine::Ref<engine::Rigidbody> takeUpPointRigidbody;
        engine::Ref<engine::ConfigurableJoint> pointJoint;

        engine::Rigidbody* TakeUpPointRigidbody() const { return takeUpPointRigidbody.get(); }
        engine::ConfigurableJoint* PointJoint() const { return pointJoint.get(); }

        template <class V>
        void Fields(V& v) {
            v("takeUpPointRigidbody", takeUpPointRigidbody);
            v("pointJoint", pointJoint);
        }
    };

    HandControlParameters rightHandParameters;
    HandControlParameters leftHandParameters;

    const HandControlParameters& RightHandParameters() const { return rightHandParameters; }
    const HandControlParameters& LeftHandParameters() const { return leftHandParameters; }

    template <class V>
    void Fields(V& v) {
        v("rightHandParameters", rightHandParameters);
        v("leftHandParameters", leftHandParameters);
    }
};

}  // namespace Brawnex::Characters
