#pragma once
// The pooled particle effects that are picked by kind (skin effects, weapon
// effects).

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class VisualEffectType : std::uint8_t {
    None = 0,
    FrostVipSkin = 1,
    TeleportEffect = 2,
    WeaponBreak = 3,
    CharacterWeaponAutoRotation = 4,
    WeaponPunch = 5,
};

}  // namespace Brawnex
