/*
 * Describes the joint by locking the three linear axes and freeing the three angular ones, without
 * setting limits.
 */
#include "engine/physics/BallJoint.h"

#include "engine/physics/detail/JointDesc.h"

namespace engine {

using detail::JointDesc;

void BallJoint::Describe(JointDesc& out) const {
    using M = ConfigurableJointMotion;
    for (int i = 0; i < 3; ++i) {
        out.linear[i] = M::Locked;
        out.angular[i] = M::Free;
    }
}

}  // namespace engine
