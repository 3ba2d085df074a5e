#pragma once
// BallJoint: a point-to-point joint. The anchors stay together and the
// bodies turn freely about them (a chain link, a hanging lamp, a grab).

#include "engine/physics/Joint.h"

namespace engine {

class BallJoint final : public Joint {
public:
    template <class V>
    void Fields(V& v) {
        Joint::Fields(v);
    }

private:
    void Describe(detail::JointDesc& out) const override;
};

}  // namespace engine
