/*
 * Numbers the arenas and pairs the values with their text names through EnumEntries. The two lists
 * are written by hand and have to be kept in step.
 */
#pragma once
// The arenas. League stage rewards and the record of open arenas name them.
// (The arena world's vocabulary; kept here until that layer's contracts exist.)

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Locations {

// Values run from 0 to 14 without gaps, 15 members counting None. They are written out, so moving
// a line does not renumber the arenas.
enum class LocationTypes : int32_t {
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
    TutorialRoom = 14
};

// The parameter has no name because only its type matters: it selects this overload among those of
// other enums.
constexpr auto EnumEntries(LocationTypes) {
    using L = LocationTypes;
    // The array takes its length from this list, so a forgotten arena still compiles.
    return std::array{engine::EnumEntry{L::None, "None"},
                      engine::EnumEntry{L::Factory, "Factory"},
                      engine::EnumEntry{L::Laboratory, "Laboratory"},
                      engine::EnumEntry{L::Rooftop, "Rooftop"},
                      engine::EnumEntry{L::Trucks, "Trucks"},
                      engine::EnumEntry{L::Metropolitan, "Metropolitan"},
                      engine::EnumEntry{L::HockeyCourt, "HockeyCourt"},
                      engine::EnumEntry{L::Desk, "Desk"},
                      engine::EnumEntry{L::Corrida, "Corrida"},
                      engine::EnumEntry{L::Swamp, "Swamp"},
                      engine::EnumEntry{L::GladiatorArena, "GladiatorArena"},
                      engine::EnumEntry{L::SpaceStation, "SpaceStation"},
                      engine::EnumEntry{L::Island, "Island"},
                      engine::EnumEntry{L::Classroom, "Classroom"},
                      engine::EnumEntry{L::TutorialRoom, "TutorialRoom"}};
}

}  // namespace Brawnex::Locations
