#pragma once
// The interface sounds the UI sound manager plays by kind: the keys of the
// interface sounds library.
// (The arena world's audio vocabulary; kept here until that layer's contracts exist.)

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Audio {

enum class SoundType : int32_t {
    None = 0,
    ButtonClick = 1,
    WindowOpen = 2,
    WindowClose = 3,
    CoinsReward = 4,
    GemsReward = 5,
    Purchase = 6,
    NotEnoughCurrency = 7,
    RouletteSpin = 8,
    RouletteReward = 9,
    LeagueUp = 10,
    Victory = 11,
    Defeat = 12,
    Countdown = 13,
};

constexpr auto EnumEntries(SoundType) {
    using S = SoundType;
    return std::array{engine::EnumEntry{S::None, "None"},
                      engine::EnumEntry{S::ButtonClick, "ButtonClick"},
                      engine::EnumEntry{S::WindowOpen, "WindowOpen"},
                      engine::EnumEntry{S::WindowClose, "WindowClose"},
                      engine::EnumEntry{S::CoinsReward, "CoinsReward"},
                      engine::EnumEntry{S::GemsReward, "GemsReward"},
                      engine::EnumEntry{S::Purchase, "Purchase"},
                      engine::EnumEntry{S::NotEnoughCurrency, "NotEnoughCurrency"},
                      engine::EnumEntry{S::RouletteSpin, "RouletteSpin"},
                      engine::EnumEntry{S::RouletteReward, "RouletteReward"},
                      engine::EnumEntry{S::LeagueUp, "LeagueUp"},
                      engine::EnumEntry{S::Victory, "Victory"},
                      engine::EnumEntry{S::Defeat, "Defeat"},
                      engine::EnumEntry{S::Countdown, "Countdown"}};
}

}  // namespace Brawnex::Audio
