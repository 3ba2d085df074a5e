#pragma once
// The rarity shown with a roulette reward.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Roulette {

enum class RouletteRewardType : uint8_t {
    None = 0,
    Common = 1,
    Uncommon = 2,
    Rare = 3,
    Epic = 4,
    Legendary = 5
};

constexpr auto EnumEntries(RouletteRewardType) {
    using R = RouletteRewardType;
    return std::array{
        engine::EnumEntry{R::None, "None"},         engine::EnumEntry{R::Common, "Common"},
        engine::EnumEntry{R::Uncommon, "Uncommon"}, engine::EnumEntry{R::Rare, "Rare"},
        engine::EnumEntry{R::Epic, "Epic"},         engine::EnumEntry{R::Legendary, "Legendary"}};
}

}  // namespace Brawnex::Roulette
