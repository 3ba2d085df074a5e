#pragma once
// What a vibration is for; each kind has its own duration.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Vibration {

enum class VibrationType : uint8_t { GetPunch = 0 };

constexpr auto EnumEntries(VibrationType) {
    return std::array{engine::EnumEntry{VibrationType::GetPunch, "GetPunch"}};
}

}  // namespace Brawnex::Vibration
