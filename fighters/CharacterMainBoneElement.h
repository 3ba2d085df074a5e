#pragma once
// On each bone of a fighter: names the fighter the bone belongs to, so that
// triggers, traps and hit detection find a collider's fighter. Arena volumes
// that must see a fighter enter and leave once, however many limbs cross
// them, count only the bone of its main body (MainBodyCharacter).

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Fwd.h"
#include "fighters/CharacterControl.h"

namespace Brawnex::Characters {

class CharacterMainBoneElement final : public engine::MonoBehaviour {
public:
    /// Null when unset or the fighter is gone.
    CharacterControl* Character() const { return character.get(); }

    /// The fighter whose main body `collider` is: its object carries the
    /// element and belongs to the fighter's main rigid body (any bone of a
    /// fighter without one). Null for every other collider.
    static CharacterControl* MainBodyCharacter(const engine::Collider& collider);

    engine::Ref<CharacterControl> character;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("character", character);
    }
};

}  // namespace Brawnex::Characters
