#pragma once
// The kind of a fighter: who drives it and which components its installer
// binds.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Characters {

enum class CharacterType : std::uint8_t {
    Player = 0,
    PlayerAI = 1,
    OnlinePlayer = 2,
    TutorialNotWalkingAI = 3,
    Npc = 4,
    TutorialWeakWalkingAI = 5,
    TutorialStrongWalkingAI = 6,
};

}  // namespace Brawnex::Characters
