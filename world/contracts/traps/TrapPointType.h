#pragma once
// The part of a kill trap at which a throw aims; each computer fighter's
// difficulty carries one.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class TrapPointType : std::uint8_t {
    NearestPoint = 0,
    MiddlePoint = 1,
    FarPoint = 2,
};

}  // namespace Brawnex
