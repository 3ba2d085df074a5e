#pragma once
// The sounds the fighter's live and consciousness components play on the
// fighter's sound component.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Characters {

enum class FighterCharacterSoundType : std::uint8_t {
    None = 0,
    Punch = 1,
    Resurrection = 2,
    Unconscious = 3,
    DropItem = 4,
};

}  // namespace Brawnex::Characters
