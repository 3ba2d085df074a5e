#pragma once
// The leagues cups place a player in, as LeagueType::Type. `Hidden` is the
// league above the table; `None` is "no league yet" in saved records.

#include <array>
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
    friend constexpr auto EnumEntries(Type) {
        using T = Type;
        return std::array{
            engine::EnumEntry{T::None, "None"},         engine::EnumEntry{T::Wooden, "Wooden"},
            engine::EnumEntry{T::Steel, "Steel"},       engine::EnumEntry{T::Bronze, "Bronze"},
            engine::EnumEntry{T::Silver, "Silver"},     engine::EnumEntry{T::Golden, "Golden"},
            engine::EnumEntry{T::Diamond, "Diamond"},   engine::EnumEntry{T::Master, "Master"},
            engine::EnumEntry{T::Champion, "Champion"}, engine::EnumEntry{T::Royal, "Royal"},
            engine::EnumEntry{T::Hidden, "Hidden"}};
    }
};

}  // namespace Brawnex::League
