#pragma once
// A set of the three axes as flags. Y is 4, not 2.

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

}  // namespace Brawnex
