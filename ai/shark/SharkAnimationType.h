#pragma once
// The shark's animation vocabulary: its triggers and its one value.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::AI {

struct SharkAnimationType {
    enum class Action : std::int32_t { None = 0, Idle = 1, Jump = 2, Attack = 3 };
    enum class Value : std::int32_t { None = 0, Rotation = 1 };
};

}  // namespace Brawnex::AI
