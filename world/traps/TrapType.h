#pragma once
// The kinds of arena trap. Every value is a single bit and each trap reports
// exactly one of them.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Traps {

enum class TrapType : std::uint8_t {
    None = 0,
    Unconscious = 1,
    Push = 2,
    Magnetic = 4,
    Kill = 8,
    Slowdown = 16,
    Toss = 32,
    MoveDown = 64,
    Movement = 128,
};

}  // namespace Brawnex::Traps
