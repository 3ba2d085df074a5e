#pragma once
// On an arena prop that traps may push, pull or teleport (a crate, a ball):
// hands the prop's rigid body to the traps, which tell props from fighters
// and pick-able items by it.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace Brawnex::Traps {

class InteractableObjectElement final : public engine::MonoBehaviour {
public:
    /// Null when unset or destroyed.
    engine::Rigidbody* ObjectRigidbody() const { return rigidbody.get(); }

    engine::Ref<engine::Rigidbody> rigidbody;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("rigidbody", rigidbody);
    }
};

}  // namespace Brawnex::Traps
