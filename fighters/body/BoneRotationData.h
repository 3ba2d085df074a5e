#pragma once
// A body mode's joint limits: low and high twist (angular X) and the two
// swing limits (angular Y and Z), each {limit, bounciness, contact distance}.

#include "engine/physics/SoftJointLimit.h"

namespace engine {
class ConfigurableJoint;
}

namespace Brawnex::Characters {

struct BoneRotationData {
    struct SoftJointLimitData {
        float limit = 0;
        float bounciness = 0;
        float contactDistance = 0;

        engine::SoftJointLimit ToLimit() const { return {limit, bounciness, contactDistance}; }

        template <class V>
        void Fields(V& v) {
            v("limit", limit);
            v("bounciness", bounciness);
            v("contactDistance", contactDistance);
        }
    };

    SoftJointLimitData lowAngularXLimit;
    SoftJointLimitData highAngularXLimit;
    SoftJointLimitData angularZLimit;
    SoftJointLimitData angularYLimit;

    /// Writes low X, high X, Z and Y limits, in that order.
    void SetLimits(engine::ConfigurableJoint& joint) const;

    template <class V>
    void Fields(V& v) {
        v("lowAngularXLimit", lowAngularXLimit);
        v("highAngularXLimit", highAngularXLimit);
        v("angularZLimit", angularZLimit);
        v("angularYLimit", angularYLimit);
    }
};

}  // namespace Brawnex::Characters
