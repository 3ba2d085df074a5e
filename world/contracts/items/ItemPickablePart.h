#pragma once
// Which part of a pick-able item a hand holds.

#include <array>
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

constexpr auto EnumEntries(ItemPickablePart) {
    using P = ItemPickablePart;
    using engine::EnumEntry;
    return std::array{
        EnumEntry{P::None, "None"},
        EnumEntry{P::MainPart, "MainPart"},
        EnumEntry{P::AddedPart, "AddedPart"},
        EnumEntry{P::TailPart, "TailPart"},
        EnumEntry{P::AddedTailPart, "AddedTailPart"},
    };
}

}  // namespace Brawnex
