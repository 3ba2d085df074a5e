#pragma once
// The robot teacher's animation vocabulary: its actions and its two values.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::AI {

struct RobotTeacherAnimationType {
    enum class Action : std::uint8_t {
        None = 0,
        Cleaning = 1,
        TakeUpCharacter = 2,
        Idle = 3,
        Move = 4,
        Punch = 5
    };
    enum class Value : std::uint8_t { None = 0, Move = 1, Rotate = 2 };
};

}  // namespace Brawnex::AI
