#pragma once
// The kinds of death sound a kill trap asks the fighter to play; the keys of
// the fighter sounds library's death-sound table.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class DeathSounds : std::uint8_t {
    None = 0,
    Crush = 1,
    FallInWater = 2,
    FighterCry = 3,
    BigHandCrush = 4,
    Blades = 5,
};

}  // namespace Brawnex
