#pragma once
// Whether a weapon's charges are spent (one per battle) or not counted.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Items {

enum class ItemChargesCountableType : int32_t { None = 0, Countable = 1, Uncountable = 2 };

constexpr auto EnumEntries(ItemChargesCountableType) {
    using T = ItemChargesCountableType;
    return std::array{engine::EnumEntry{T::None, "None"},
                      engine::EnumEntry{T::Countable, "Countable"},
                      engine::EnumEntry{T::Uncountable, "Uncountable"}};
}

}  // namespace Brawnex::Items
