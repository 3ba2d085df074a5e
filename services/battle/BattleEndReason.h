#pragma once
// Why a battle ended.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

enum class BattleEndReason : std::int32_t {
    None = 0,
    ConnectionLost = 1,
    Victory = 2,
    ForceVictory = 3,
};

constexpr auto EnumEntries(BattleEndReason) {
    using engine::EnumEntry;
    return std::array{EnumEntry{BattleEndReason::None, "None"},
                      EnumEntry{BattleEndReason::ConnectionLost, "ConnectionLost"},
                      EnumEntry{BattleEndReason::Victory, "Victory"},
                      EnumEntry{BattleEndReason::ForceVictory, "ForceVictory"}};
}
