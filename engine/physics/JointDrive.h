#pragma once
// A joint drive: a spring-damper pulling one joint degree of freedom towards
// its target. The force is
//   positionSpring * (target - position) + positionDamper * (targetVelocity - velocity)
// capped at maximumForce (on each joint axis). Angular drives use N m per radian and N m s per
// radian; linear ones N/m and N s/m. Zero spring and damper: no drive.
// Typical active-ragdoll limb: spring 1000..20000, damper 10..200.

#include <limits>

namespace engine {

struct JointDrive {
    float positionSpring = 0.0f;
    float positionDamper = 0.0f;
    float maximumForce = std::numeric_limits<float>::max();

    template <class V>
    void Fields(V& v) {
        v("positionSpring", positionSpring);
        v("positionDamper", positionDamper);
        v("maximumForce", maximumForce);
    }
};

}  // namespace engine
