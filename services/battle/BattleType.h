#pragma once
// The kind of a battle.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class BattleType : std::uint8_t {
    Tutorial = 0,
    Offline = 1,
    Online = 2,
};

}  // namespace Brawnex
