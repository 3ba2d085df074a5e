#pragma once
// The kinds of arena trap. Every value is a single bit and each trap reports
// exactly one of them.

#include <array>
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

constexpr auto EnumEntries(TrapType) {
    using engine::EnumEntry;
    return std::array{
        EnumEntry{TrapType::None, "None"},         EnumEntry{TrapType::Unconscious, "Unconscious"},
        EnumEntry{TrapType::Push, "Push"},         EnumEntry{TrapType::Magnetic, "Magnetic"},
        EnumEntry{TrapType::Kill, "Kill"},         EnumEntry{TrapType::Slowdown, "Slowdown"},
        EnumEntry{TrapType::Toss, "Toss"},         EnumEntry{TrapType::MoveDown, "MoveDown"},
        EnumEntry{TrapType::Movement, "Movement"},
    };
}

}  // namespace Brawnex::Traps
