/*
 * Expresses twist and swing limits as a general JointDesc with position locked and all three
 * angular axes limited. Setters store first, then report a frame change for the axis or a limits
 * change for the angles.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/detail/JointDesc.h"

namespace engine {

using detail::JointDesc;

void CharacterJoint::SetSwingAxis(const Vector3& value) {
    if (SameVector(value, swingAxis_)) return;
    swingAxis_ = value;
    FrameChanged();
}

void CharacterJoint::SetLowTwistLimit(const SoftJointLimit& value) {
    lowTwistLimit_ = value;
    LimitsChanged();
}

void CharacterJoint::SetHighTwistLimit(const SoftJointLimit& value) {
    highTwistLimit_ = value;
    LimitsChanged();
}

void CharacterJoint::SetSwing1Limit(const SoftJointLimit& value) {
    swing1Limit_ = value;
    LimitsChanged();
}

void CharacterJoint::SetSwing2Limit(const SoftJointLimit& value) {
    swing2Limit_ = value;
    LimitsChanged();
}

void CharacterJoint::Describe(JointDesc& out) const {
    using M = ConfigurableJointMotion;
    out.secondaryAxis = swingAxis_;
    for (int i = 0; i < 3; ++i) {
        out.linear[i] = M::Locked;
        out.angular[i] = M::Limited;
    }
    // Twist has separate low and high bounds, -20 and 70 degrees by default, while each swing has
    // a single value, 40 by default.
    out.lowAngularXLimit = lowTwistLimit_;
    out.highAngularXLimit = highTwistLimit_;
    out.angularYLimit = swing1Limit_;
    out.angularZLimit = swing2Limit_;
}

}  // namespace engine
