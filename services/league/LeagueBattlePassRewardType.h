#pragma once
// The kinds of battle-pass stage reward the league panels show.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::League {

enum class LeagueBattlePassRewardType : int32_t {
    None = 0,
    Gems = 1,
    Weapon = 2,
    Skin = 3,
    Location = 4,
    Tickets = 5,
    Roulette = 6,
    Coins = 7
};

constexpr auto EnumEntries(LeagueBattlePassRewardType) {
    using R = LeagueBattlePassRewardType;
    return std::array{
        engine::EnumEntry{R::None, "None"},         engine::EnumEntry{R::Gems, "Gems"},
        engine::EnumEntry{R::Weapon, "Weapon"},     engine::EnumEntry{R::Skin, "Skin"},
        engine::EnumEntry{R::Location, "Location"}, engine::EnumEntry{R::Tickets, "Tickets"},
        engine::EnumEntry{R::Roulette, "Roulette"}, engine::EnumEntry{R::Coins, "Coins"}};
}

}  // namespace Brawnex::League
