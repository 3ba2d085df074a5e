#pragma once
// Why the battle was last paused. `PlayerDeath` in force when the battle
// continues makes the fighter spawner revive the player.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class BattlePauseReason : std::int32_t {
    None = 0,
    PlayerDeath = 1,
    LoadingFighters = 2,
    BattleResult = 3,
    Tutorial = 4,
};

}  // namespace Brawnex
