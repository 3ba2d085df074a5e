#pragma once
// The axis a circular scroller lays its elements along.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class CircularScrollDirection : uint8_t { Horizontal = 0, Vertical = 1 };

}  // namespace Brawnex
