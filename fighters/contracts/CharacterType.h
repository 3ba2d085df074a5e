#pragma once
// The kind of a fighter: who drives it and which components its installer
// binds.

#include <array>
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

constexpr auto EnumEntries(CharacterType) {
    using T = CharacterType;
    using engine::EnumEntry;
    return std::array{
        EnumEntry{T::Player, "Player"},
        EnumEntry{T::PlayerAI, "PlayerAI"},
        EnumEntry{T::OnlinePlayer, "OnlinePlayer"},
        EnumEntry{T::TutorialNotWalkingAI, "TutorialNotWalkingAI"},
        EnumEntry{T::Npc, "Npc"},
        EnumEntry{T::TutorialWeakWalkingAI, "TutorialWeakWalkingAI"},
        EnumEntry{T::TutorialStrongWalkingAI, "TutorialStrongWalkingAI"},
    };
}

}  // namespace Brawnex::Characters
