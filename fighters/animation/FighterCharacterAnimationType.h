#pragma once
// What the fighters' animation component can be asked to play (actions) and
// which animator values it sets.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Characters {

struct FighterCharacterAnimationType {
    enum class Action : std::uint8_t {
        None = 0,
        Move = 1,
        Rotate = 2,
        Punch = 3,
        PickUp = 4,
        Grab = 5,
        Throw = 6,
        Ungrab = 7,
        ItemGrabAutoRotation = 8,
        ItemGrabAutoFight = 9,
        VictoryDance = 10,
    };

    enum class Value : std::uint8_t { None = 0, Move = 1, Rotate = 2, ThrowPower = 3 };
};

}  // namespace Brawnex::Characters
