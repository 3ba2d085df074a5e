#pragma once
// The game's currencies. `None` is never a balance; the names build the saved
// keys "Currency_{0}" and appear in messages.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Currency {

enum class CurrencyType : uint8_t { None = 0, Gems = 1, Cups = 2, Tickets = 3, Coins = 4 };

constexpr auto EnumEntries(CurrencyType) {
    using C = CurrencyType;
    return std::array{engine::EnumEntry{C::None, "None"}, engine::EnumEntry{C::Gems, "Gems"},
                      engine::EnumEntry{C::Cups, "Cups"}, engine::EnumEntry{C::Tickets, "Tickets"},
                      engine::EnumEntry{C::Coins, "Coins"}};
}

}  // namespace Brawnex::Currency
