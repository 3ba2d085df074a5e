#pragma once
// The arenas. A battle context names one; league stage rewards and the arena
// table are keyed by it.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class LocationTypes : std::int32_t {
    None = 0,
    Factory = 1,
    Laboratory = 2,
    Rooftop = 3,
    Trucks = 4,
    Metropolitan = 5,
    HockeyCourt = 6,
    Desk = 7,
    Corrida = 8,
    Swamp = 9,
    GladiatorArena = 10,
    SpaceStation = 11,
    Island = 12,
    Classroom = 13,
    TutorialRoom = 14,
};

}  // namespace Brawnex
