#pragma once
// FixedJoint: welds this body to the connected body (or the world) in the
// relative pose they have when the joint is made. Breakable like any joint.

#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint final : public Joint {
public:
    template <class V>
    void Fields(V& v) {
        Joint::Fields(v);
    }

private:
    void Describe(detail::JointDesc& out) const override;
};

}  // namespace engine
