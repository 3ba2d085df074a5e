#pragma once
// The fighter's body, set on the template: the ragdoll's body parts control
// and, per hand, the take-up point's rigid body and joint and the installer of
// the joint that holds what the hand takes up. The two hand controls are not
// serialised: each is made on first access and stays.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/body/CharacterBodyPartsControl.h"
#include "fighters/hands/FighterHandControl.h"
#include "fighters/hands/ConfigurableJointInstaller.h"

namespace Brawnex::Characters {

namespace detail {
/// A value made on first use; a copy starts without one (a copied record is
/// another fighter's).
template <class T>
class MadeOnFirstUse {
public:
    MadeOnFirstUse() = default;
    MadeOnFirstUse(const MadeOnFirstUse&) {}
    MadeOnFirstUse& operator=(const MadeOnFirstUse&) { return *this; }
    T& Get() const {
        if (!value) value = std::make_unique<T>();
        return *value;
    }

private:
    mutable std::unique_ptr<T> value;
};
}  // namespace detail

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
    FighterHandControl& RightHandControl() const { return rightHandControl.Get(); }
    FighterHandControl& LeftHandControl() const { return leftHandControl.Get(); }

    template <class V>
    void Fields(V& v) {
        v("bodyPartsControl", bodyPartsControl);
        v("rightHandParameters", rightHandParameters);
        v("leftHandParameters", leftHandParameters);
    }

private:
    detail::MadeOnFirstUse<FighterHandControl> rightHandControl;
    detail::MadeOnFirstUse<FighterHandControl> leftHandControl;
};

}  // namespace Brawnex::Characters
