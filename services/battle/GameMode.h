#pragma once
// The game mode of a battle.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class GameMode : std::uint8_t {
    TutorialMatch = 0,
    DeathMatch = 1,
    CommandDeathMatch = 2,
    TutorialDeathMatch = 3,
};

constexpr auto EnumEntries(GameMode) {
    using engine::EnumEntry;
    return std::array{EnumEntry{GameMode::TutorialMatch, "TutorialMatch"},
                      EnumEntry{GameMode::DeathMatch, "DeathMatch"},
                      EnumEntry{GameMode::CommandDeathMatch, "CommandDeathMatch"},
                      EnumEntry{GameMode::TutorialDeathMatch, "TutorialDeathMatch"}};
}

}  // namespace Brawnex
