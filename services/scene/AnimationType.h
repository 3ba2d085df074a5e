#pragma once
// What an animator state completes when it is left: a window's show or hide.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex {

enum class AnimationType : uint8_t { None = 0, Show = 1, Hide = 2 };

constexpr auto EnumEntries(AnimationType) {
    return std::array{engine::EnumEntry{AnimationType::None, "None"},
                      engine::EnumEntry{AnimationType::Show, "Show"},
                      engine::EnumEntry{AnimationType::Hide, "Hide"}};
}

}  // namespace Brawnex
