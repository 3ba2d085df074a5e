#pragma once
// The game's currencies. `None` is never a balance; the names build the saved
// keys "Currency_{0}" and appear in messages.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Currency {

enum class CurrencyType : uint8_t { None = 0, Gems = 1, Cups = 2, Tickets = 3, Coins = 4 };

}  // namespace Brawnex::Currency
