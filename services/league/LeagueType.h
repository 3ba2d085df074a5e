#pragma once
// The leagues cups place a player in, as LeagueType::Type. `Hidden` is the
// league above the table; `None` is "no league yet" in saved records.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::League {

class LeagueType {
public:
    enum class Type : int32_t {
        None = -1,
        Wooden = 0,
        Steel = 1,
        Bronze = 2,
        Silver = 3,
        Golden = 4,
        Diamond = 5,
        Master = 6,
        Champion = 7,
        Royal = 8,
        Hidden = 1000
    };
};

}  // namespace Brawnex::League
