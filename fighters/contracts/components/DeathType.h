#pragma once
// The kinds of death a hazard deals; each has its own effect.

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

};

}  // namespace Brawnex::Characters
