#pragma once
// The camera's states: where it looks in the menus, during a battle, at the
// end of one and in the slow-motion moment of a throw.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class CameraStates : std::uint8_t {
    MenuScreens = 0,
    Gameplay = 1,
    CompleteBattle = 2,
    SlowMo = 3,
};

}  // namespace Brawnex
