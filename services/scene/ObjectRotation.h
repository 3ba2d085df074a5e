#pragma once
// Spins an object every frame by rotateVector degrees per second: about its
// own axes (Local), about the world axes (World), or by setting its rigid
// body's angular velocity to rotateVector × frame time (Rigidbody; nothing
// without a body).

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/EnumNames.h"

namespace Brawnex {

class ObjectRotation : public engine::MonoBehaviour {
public:
    enum class SpaceEnum : uint8_t { Local = 0, World = 1, Rigidbody = 2 };

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("rotateVector", rotateVector);
        v("rotateSpace", rotateSpace);
    }

    engine::Vector3 rotateVector;
    SpaceEnum rotateSpace = SpaceEnum::Local;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Rigidbody> rigidbody;
};

}  // namespace Brawnex
