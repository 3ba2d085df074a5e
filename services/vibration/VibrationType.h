#pragma once
// What a vibration is for; each kind has its own duration.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Vibration {

enum class VibrationType : uint8_t { GetPunch = 0 };

}  // namespace Brawnex::Vibration
