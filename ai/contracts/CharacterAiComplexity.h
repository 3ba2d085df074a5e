#pragma once
// How strong a computer opponent is meant to be; keys the difficulty tables.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Characters {

enum class CharacterAiComplexity : std::int32_t {
    WeakAi = 0,
    MiddleAi = 1,
    StrongAi = 2,
};

}  // namespace Brawnex::Characters
