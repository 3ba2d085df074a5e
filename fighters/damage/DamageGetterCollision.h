#pragma once
// The hittable side of a fighter's body part: names the fighter the part
// belongs to, so contacts (blows, and the ground sensing of a fighter standing
// on it) can tell whose body it is. Set on the template in the editor.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace Brawnex::Characters {

class CharacterControl;

class DamageGetterCollision : public engine::MonoBehaviour {
public:
    /// The fighter the part belongs to; null when unset or gone.
    CharacterControl* FighterCharacterControl() const { return fighterCharacterControl.get(); }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("fighterCharacterControl", fighterCharacterControl);
        v("isMagnitudeCheck", isMagnitudeCheck);
        v("bodyElementRigidbody", bodyElementRigidbody);
        v("minimalMagnitude", minimalMagnitude);
    }

    engine::Ref<CharacterControl> fighterCharacterControl;
    /// Hits slower than minimalMagnitude are ignored when set.
    bool isMagnitudeCheck = false;
    /// The part's rigid body; the getter's own when empty.
    engine::Ref<engine::Rigidbody> bodyElementRigidbody;
    int minimalMagnitude = 0;
};

}  // namespace Brawnex::Characters
