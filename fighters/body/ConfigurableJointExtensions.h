#pragma once
// Helpers for driving a ConfigurableJoint from local rotations.

#include "engine/math/Quaternion.h"

namespace engine {
class ConfigurableJoint;
}

namespace Brawnex::Characters {

struct ConfigurableJointExtensions {
    /// Sets the joint's target rotation so that it drives its body towards
    /// `targetLocalRotation`, given the body's local rotation when the joint
    /// was made (`startLocalRotation`): the change from start to target,
    /// expressed in the joint's frame (axis, secondary axis). Joints
    /// configured in world space are refused with an error.
    static void SetTargetRotationLocal(engine::ConfigurableJoint& joint,
                                       const engine::Quaternion& targetLocalRotation,
                                       const engine::Quaternion& startLocalRotation);
};

}  // namespace Brawnex::Characters
