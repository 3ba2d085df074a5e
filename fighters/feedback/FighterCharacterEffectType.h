#pragma once
// The particle effects the fighter's live and consciousness components switch
// on the fighter's effects component.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Characters {

enum class FighterCharacterEffectType : std::uint8_t {
    None = 0,
    Punch = 1,
    LastPunch = 2,
    Revive = 3,
    Conscious = 4,
    HealthGeneration = 5,
    DeathSmoke = 6,
    WeaponPunch = 7,
};

constexpr auto EnumEntries(FighterCharacterEffectType) {
    using T = FighterCharacterEffectType;
    using engine::EnumEntry;
    return std::array{
        EnumEntry{T::None, "None"},
        EnumEntry{T::Punch, "Punch"},
        EnumEntry{T::LastPunch, "LastPunch"},
        EnumEntry{T::Revive, "Revive"},
        EnumEntry{T::Conscious, "Conscious"},
        EnumEntry{T::HealthGeneration, "HealthGeneration"},
        EnumEntry{T::DeathSmoke, "DeathSmoke"},
        EnumEntry{T::WeaponPunch, "WeaponPunch"},
    };
}

}  // namespace Brawnex::Characters
