#pragma once
// The grip of a floor or prop, read by the fighters' ground sensing from the
// object under their feet: 1 is normal grip, lower is more slippery. Ground
// without one grips as 1.

#include "engine/core/MonoBehaviour.h"

namespace Brawnex {

class CustomPhysicalMaterial : public engine::MonoBehaviour {
public:
    float Friction() const { return friction; }
    void SetFriction(float value) { friction = value; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("Friction", friction);
    }

private:
    float friction = 1.0f;
};

}  // namespace Brawnex
