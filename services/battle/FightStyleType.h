#pragma once
// The fight style of a battle; it selects the fighters' pick-up, motion and
// related components. `BodуGrabStyle` is written with the Cyrillic letter у
// (U+0443) in its fifth place, in code and in its name alike.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class FightStyleType : std::uint8_t {
    None = 0,
    BodуGrabStyle = 1,
    TailGrabStyle = 2,
    BodyAutoRotationStyle = 3,
    BodiesGrabStyleWithWeaponAction = 4,
};

}  // namespace Brawnex
