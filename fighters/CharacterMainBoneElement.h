#pragma once
// On each bone of a fighter: names the fighter the bone belongs to, so that
// triggers, traps and hit detection find a collider's fighter.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "fighters/CharacterControl.h"

namespace Brawnex::Characters {

class CharacterMainBoneElement final : public engine::MonoBehaviour {
public:
    /// Null when unset or the fighter is gone.
    CharacterControl* Character() const { return character.get(); }

    engine::Ref<CharacterControl> character;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("character", character);
    }
};

}  // namespace Brawnex::Characters
