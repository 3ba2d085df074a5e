#pragma once
// What the fighters' animation component can be asked to play (actions) and
// which animator values it sets.

#include <array>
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
    friend constexpr auto EnumEntries(Action) {
        using A = Action;
        using engine::EnumEntry;
        return std::array{EnumEntry{A::None, "None"},
                          EnumEntry{A::Move, "Move"},
                          EnumEntry{A::Rotate, "Rotate"},
                          EnumEntry{A::Punch, "Punch"},
                          EnumEntry{A::PickUp, "PickUp"},
                          EnumEntry{A::Grab, "Grab"},
                          EnumEntry{A::Throw, "Throw"},
                          EnumEntry{A::Ungrab, "Ungrab"},
                          EnumEntry{A::ItemGrabAutoRotation, "ItemGrabAutoRotation"},
                          EnumEntry{A::ItemGrabAutoFight, "ItemGrabAutoFight"},
                          EnumEntry{A::VictoryDance, "VictoryDance"}};
    }

    enum class Value : std::uint8_t { None = 0, Move = 1, Rotate = 2, ThrowPower = 3 };
    friend constexpr auto EnumEntries(Value) {
        using V = Value;
        using engine::EnumEntry;
        return std::array{EnumEntry{V::None, "None"}, EnumEntry{V::Move, "Move"},
                          EnumEntry{V::Rotate, "Rotate"}, EnumEntry{V::ThrowPower, "ThrowPower"}};
    }
};

}  // namespace Brawnex::Characters
