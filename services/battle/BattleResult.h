#pragma once
// How a battle ended for the player.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

enum class BattleResult : std::int32_t {
    None = 0,
    Victory = 1,
    Defeat = 2,
};

