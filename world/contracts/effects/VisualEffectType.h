#pragma once
// The pooled particle effects that are picked by kind (skin effects, weapon
// effects).

#include <array>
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

constexpr auto EnumEntries(VisualEffectType) {
    using T = VisualEffectType;
    using engine::EnumEntry;
    return std::array{
        EnumEntry{T::None, "None"},
        EnumEntry{T::FrostVipSkin, "FrostVipSkin"},
        EnumEntry{T::TeleportEffect, "TeleportEffect"},
        EnumEntry{T::WeaponBreak, "WeaponBreak"},
        EnumEntry{T::CharacterWeaponAutoRotation, "CharacterWeaponAutoRotation"},
        EnumEntry{T::WeaponPunch, "WeaponPunch"},
    };
}

}  // namespace Brawnex
