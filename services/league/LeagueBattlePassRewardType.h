#pragma once
// The kinds of battle-pass stage reward the league panels show.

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

}  // namespace Brawnex::League
