#pragma once
// The axis a circular scroller lays its elements along.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class CircularScrollDirection : uint8_t { Horizontal = 0, Vertical = 1 };

constexpr auto EnumEntries(CircularScrollDirection) {
    using D = CircularScrollDirection;
    return std::array{engine::EnumEntry{D::Horizontal, "Horizontal"},
                      engine::EnumEntry{D::Vertical, "Vertical"}};
}

}  // namespace Brawnex
