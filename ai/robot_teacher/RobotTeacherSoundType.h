#pragma once
// The robot teacher's sounds, and its effect kinds (nothing uses the effects).

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::AI {

enum class RobotTeacherSoundType : std::uint8_t { None = 0, Punch = 1, TakeUp = 2, Drop = 3 };

enum class RobotTeacherEffectType : std::uint8_t { None = 0, Punch = 1 };

}  // namespace Brawnex::AI
