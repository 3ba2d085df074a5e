#pragma once
// The shark template's jaws: their rigid body and joint, the joint options
// that bind a victim, and the jaws' holder (made on first use).

#include <memory>

#include "ai/shark/JawsItemControl.h"
#include "engine/core/Ref.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/hands/ConfigurableJointInstaller.h"

namespace Brawnex::AI {

struct SharkPickupData {
    mutable Items::ConfigurableJointInstaller configurableJointInstaller;
    engine::Ref<engine::Rigidbody> jawsRigidbody;
    engine::Ref<engine::ConfigurableJoint> jawsJoint;

    AI::JawsItemControl& JawsItemControl() const {
        if (!jawsItemControl) jawsItemControl = std::make_shared<AI::JawsItemControl>();
        return *jawsItemControl;
    }
    Items::ConfigurableJointInstaller& ConfigurableJointInstaller() const {
        return configurableJointInstaller;
    }
    engine::Rigidbody* JawsRigidbody() const { return jawsRigidbody.get(); }
    engine::ConfigurableJoint* JawsJoint() const { return jawsJoint.get(); }

    template <class V>
    void Fields(V& v) {
        v("ConfigurableJointInstaller", configurableJointInstaller);
        v("JawsRigidbody", jawsRigidbody);
        v("JawsJoint", jawsJoint);
    }

private:
    mutable std::shared_ptr<AI::JawsItemControl> jawsItemControl;
};

}  // namespace Brawnex::AI
