#pragma once
// Whether a weapon's charges are spent (one per battle) or not counted.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Items {

enum class ItemChargesCountableType : int32_t { None = 0, Countable = 1, Uncountable = 2 };

}  // namespace Brawnex::Items
