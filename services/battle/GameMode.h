#pragma once
// The game mode of a battle.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class GameMode : std::uint8_t {
    TutorialMatch = 0,
    DeathMatch = 1,
    CommandDeathMatch = 2,
    TutorialDeathMatch = 3,
};

}  // namespace Brawnex
