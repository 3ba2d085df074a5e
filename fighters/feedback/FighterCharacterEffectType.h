#pragma once
// The particle effects the fighter's live and consciousness components switch
// on the fighter's effects component.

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

}  // namespace Brawnex::Characters
