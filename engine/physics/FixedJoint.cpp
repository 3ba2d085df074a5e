/*
 * Describes a weld by locking all three linear and all three angular axes, leaving the other
 * JointDesc fields untouched.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/physics/detail/JointDesc.h"

namespace engine {

using detail::JointDesc;

void FixedJoint::Describe(JointDesc& out) const {
    using M = ConfigurableJointMotion;
    for (int i = 0; i < 3; ++i) out.linear[i] = out.angular[i] = M::Locked;
}

}  // namespace engine
