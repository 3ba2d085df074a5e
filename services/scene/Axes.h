#pragma once
// A set of the three axes as flags. Y is 4, not 2.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class Axes : int32_t { None = 0, X = 1, Y = 4, Z = 8 };

constexpr Axes operator|(Axes a, Axes b) {
    return static_cast<Axes>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr Axes operator&(Axes a, Axes b) {
    return static_cast<Axes>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool HasAxes(Axes set, Axes axes) {
    return (set & axes) == axes;
}

constexpr auto EnumEntries(Axes) {
    return std::array{engine::EnumEntry{Axes::None, "None"}, engine::EnumEntry{Axes::X, "X"},
                      engine::EnumEntry{Axes::Y, "Y"}, engine::EnumEntry{Axes::Z, "Z"}};
}

}  // namespace Brawnex
