#pragma once
// Which part of a pick-able item a hand holds.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class ItemPickablePart : std::uint8_t {
    None = 0,
    MainPart = 1,
    AddedPart = 2,
    TailPart = 3,
    AddedTailPart = 4,
};

}  // namespace Brawnex
