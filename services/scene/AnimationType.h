#pragma once
// What an animator state completes when it is left: a window's show or hide.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class AnimationType : uint8_t { None = 0, Show = 1, Hide = 2 };

}  // namespace Brawnex
