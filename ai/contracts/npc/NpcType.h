#pragma once
// The NPC hazards: their factory builds them by kind, and a hand's or jaws'
// joint installer keeps grab options per kind.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::AI {

enum class NpcType : std::int32_t {
    None = 0,
    RobotTeacher = 1,
    Shark = 2,
    Octopus = 3,
};

constexpr auto EnumEntries(NpcType) {
    using engine::EnumEntry;
    return std::array{
        EnumEntry{NpcType::None, "None"},
        EnumEntry{NpcType::RobotTeacher, "RobotTeacher"},
        EnumEntry{NpcType::Shark, "Shark"},
        EnumEntry{NpcType::Octopus, "Octopus"},
    };
}

}  // namespace Brawnex::AI
