#pragma once
// The kind of a battle.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class BattleType : std::uint8_t {
    Tutorial = 0,
    Offline = 1,
    Online = 2,
};

constexpr auto EnumEntries(BattleType) {
    using engine::EnumEntry;
    return std::array{EnumEntry{BattleType::Tutorial, "Tutorial"},
                      EnumEntry{BattleType::Offline, "Offline"},
                      EnumEntry{BattleType::Online, "Online"}};
}

}  // namespace Brawnex
