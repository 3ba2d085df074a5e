#pragma once
// The rarity shown with a roulette reward.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Roulette {

enum class RouletteRewardType : uint8_t {
    None = 0,
    Common = 1,
    Uncommon = 2,
    Rare = 3,
    Epic = 4,
    Legendary = 5
};

}  // namespace Brawnex::Roulette
