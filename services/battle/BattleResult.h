#pragma once
// How a battle ended for the player.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

enum class BattleResult : std::int32_t {
    None = 0,
    Victory = 1,
    Defeat = 2,
};

constexpr auto EnumEntries(BattleResult) {
    using engine::EnumEntry;
    return std::array{EnumEntry{BattleResult::None, "None"},
                      EnumEntry{BattleResult::Victory, "Victory"},
                      EnumEntry{BattleResult::Defeat, "Defeat"}};
}
