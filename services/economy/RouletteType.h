#pragma once
// The roulettes: free, common and rare. Store prices and league stage rewards
// are keyed by it; the roulette rewards are built on it.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Roulette {

enum class RouletteType : uint8_t { None = 0, Free = 1, Common = 2, Rare = 3 };

}  // namespace Brawnex::Roulette
