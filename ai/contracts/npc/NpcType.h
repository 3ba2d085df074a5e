#pragma once
// The NPC hazards: their factory builds them by kind, and a hand's or jaws'
// joint installer keeps grab options per kind.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::AI {

enum class NpcType : std::int32_t {
    None = 0,
    RobotTeacher = 1,
    Shark = 2,
    Octopus = 3,
};

}  // namespace Brawnex::AI
