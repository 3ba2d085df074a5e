#pragma once
// The kinds of death a hazard deals; each has its own effect.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Characters {

class DeathType {
public:
    enum class Type : std::uint8_t {
        None = 0,
        BloodExplosion = 1,
        LaserBeamDeath = 2,
        GasDeath = 3,
        Water = 4,
        GreenWater = 5,
        SharkBite = 6,
    };

    friend constexpr auto EnumEntries(Type) {
        using engine::EnumEntry;
        return std::array{
            EnumEntry{Type::None, "None"},
            EnumEntry{Type::BloodExplosion, "BloodExplosion"},
            EnumEntry{Type::LaserBeamDeath, "LaserBeamDeath"},
            EnumEntry{Type::GasDeath, "GasDeath"},
            EnumEntry{Type::Water, "Water"},
            EnumEntry{Type::GreenWater, "GreenWater"},
            EnumEntry{Type::SharkBite, "SharkBite"},
        };
    }
};

}  // namespace Brawnex::Characters
