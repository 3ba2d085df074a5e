#pragma once
// How strong a computer opponent is meant to be; keys the difficulty tables.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Characters {

enum class CharacterAiComplexity : std::int32_t {
    WeakAi = 0,
    MiddleAi = 1,
    StrongAi = 2,
};

constexpr auto EnumEntries(CharacterAiComplexity) {
    using C = CharacterAiComplexity;
    using engine::EnumEntry;
    return std::array{EnumEntry{C::WeakAi, "WeakAi"}, EnumEntry{C::MiddleAi, "MiddleAi"},
                      EnumEntry{C::StrongAi, "StrongAi"}};
}

}  // namespace Brawnex::Characters
