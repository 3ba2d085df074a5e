#pragma once
// Why a battle ended.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

enum class BattleEndReason : std::int32_t {
    None = 0,
    ConnectionLost = 1,
    Victory = 2,
    ForceVictory = 3,
};

