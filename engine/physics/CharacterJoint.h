#pragma once
// CharacterJoint: a ball-and-socket joint with twist and swing limits, for
// simple ragdolls. Twist turns about `axis` between lowTwistLimit and
// highTwistLimit; swing1 turns about `swingAxis` within +-swing1Limit and
// swing2 about their cross product within +-swing2Limit (degrees). Same joint
// space and limit conventions as ConfigurableJoint.

#include "engine/physics/Joint.h"
#include "engine/physics/SoftJointLimit.h"

namespace engine {

class CharacterJoint final : public Joint {
public:
    const Vector3& swingAxis() const { return swingAxis_; }
    void SetSwingAxis(const Vector3& value);
    const SoftJointLimit& lowTwistLimit() const { return lowTwistLimit_; }
    void SetLowTwistLimit(const SoftJointLimit& value);
    const SoftJointLimit& highTwistLimit() const { return highTwistLimit_; }
    void SetHighTwistLimit(const SoftJointLimit& value);
    const SoftJointLimit& swing1Limit() const { return swing1Limit_; }
    void SetSwing1Limit(const SoftJointLimit& value);
    const SoftJointLimit& swing2Limit() const { return swing2Limit_; }
    void SetSwing2Limit(const SoftJointLimit& value);

    template <class V>
    void Fields(V& v) {
        Joint::Fields(v);
        v("swingAxis", swingAxis_);
        v("lowTwistLimit", lowTwistLimit_);
        v("highTwistLimit", highTwistLimit_);
        v("swing1Limit", swing1Limit_);
        v("swing2Limit", swing2Limit_);
    }

private:
    void Describe(detail::JointDesc& out) const override;

    Vector3 swingAxis_ = Vector3::up();
    SoftJointLimit lowTwistLimit_{-20.0f, 0.0f, 0.0f};
    SoftJointLimit highTwistLimit_{70.0f, 0.0f, 0.0f};
    SoftJointLimit swing1Limit_{40.0f, 0.0f, 0.0f};
    SoftJointLimit swing2Limit_{40.0f, 0.0f, 0.0f};
};

}  // namespace engine
