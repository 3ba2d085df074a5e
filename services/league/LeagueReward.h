#pragma once
// A battle-pass stage with its rewards: currencies, a roulette spin, arenas,
// wardrobe skins and weapons. The league window grants them when the stage is
// reached.

#include <cstdint>
#include <string>
#include <vector>

#include "services/economy/RouletteType.h"
#include "services/league/Stage.h"
#include "world/contracts/items/ItemType.h"
#include "world/contracts/locations/LocationTypes.h"

namespace Brawnex::League {

/// A roulette spin given as a reward (`None`: no spin).
class LeagueRewardRoulette {
public:
    Roulette::RouletteType RouletteType() const { return rouletteType; }
    template <class V>
    void Fields(V& v) {
        v("rouletteType", rouletteType);
    }
    Roulette::RouletteType rouletteType = Roulette::RouletteType::None;
};

/// A wardrobe skin given as a reward.
class LeagueRewardSkin {
public:
    const std::string& GroupName() const { return groupName; }
    const std::string& SkinName() const { return skinName; }
    template <class V>
    void Fields(V& v) {
        v("groupName", groupName);
        v("skinName", skinName);
    }
    std::string groupName;
    std::string skinName;
};

class LeagueReward : public Stage {
public:
    int32_t RewardGems() const { return gems; }
    int32_t RewardCoins() const { return coins; }
    int32_t RewardTickets() const { return tickets; }
    const LeagueRewardRoulette& RewardRoulette() const { return roulette; }
    const std::vector<LocationTypes>& RewardLocations() const { return locations; }
    const std::vector<LeagueRewardSkin>& RewardSkins() const { return skins; }
    const std::vector<Items::ItemType>& RewardWeapons() const { return rewardWeapons; }

    template <class V>
    void Fields(V& v) {
        Stage::Fields(v);
        v("gems", gems);
        v("coins", coins);
        v("tickets", tickets);
        v("roulette", roulette);
        v("locations", locations);
        v("skins", skins);
        v("rewardWeapons", rewardWeapons);
    }

    int32_t gems = 0;
    int32_t coins = 0;
    int32_t tickets = 0;
    LeagueRewardRoulette roulette;
    std::vector<LocationTypes> locations;
    std::vector<LeagueRewardSkin> skins;
    std::vector<Items::ItemType> rewardWeapons;
};

}  // namespace Brawnex::League
