#pragma once
// How a curve or a clip continues outside its key range. Clamp (also "Once")
// holds the end value; Loop repeats; PingPong bounces; ClampForever holds too.
// Default means "use the owner's setting" and acts as Clamp on a curve.

#include <array>

#include "engine/reflect/EnumNames.h"

namespace engine {

enum class WrapMode : int {
    Default = 0,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

constexpr auto EnumEntries(WrapMode) {
    return std::array{EnumEntry{WrapMode::Default, "Default"},
                      EnumEntry{WrapMode::Clamp, "Clamp"},
                      EnumEntry{WrapMode::Clamp, "Once"},
                      EnumEntry{WrapMode::Loop, "Loop"},
                      EnumEntry{WrapMode::PingPong, "PingPong"},
                      EnumEntry{WrapMode::ClampForever, "ClampForever"}};
}

}  // namespace engine
