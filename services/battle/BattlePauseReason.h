#pragma once
// Why the battle was last paused. `PlayerDeath` in force when the battle
// continues makes the fighter spawner revive the player.

#include <array>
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

constexpr auto EnumEntries(BattlePauseReason) {
    using R = BattlePauseReason;
    using engine::EnumEntry;
    return std::array{EnumEntry{R::None, "None"}, EnumEntry{R::PlayerDeath, "PlayerDeath"},
                      EnumEntry{R::LoadingFighters, "LoadingFighters"},
                      EnumEntry{R::BattleResult, "BattleResult"},
                      EnumEntry{R::Tutorial, "Tutorial"}};
}

}  // namespace Brawnex
