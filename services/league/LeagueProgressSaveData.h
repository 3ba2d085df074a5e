#pragma once
// The player's battle-pass progress in the current season, saved by the
// preference manager under "Brawnex.League.LeagueProgressSaveData". The league
// window's controllers load, change and save it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/league/LeagueType.h"

namespace Brawnex::League {

class LeagueProgressSaveData {
public:
    /// One reached stage of the season.
    class RewardData {
    public:
        RewardData() = default;
        /// Both flags take `isRewardGetted`.
        RewardData(std::string rewardName, int32_t cost, bool isRewardGetted)
            : rewardName(std::move(rewardName)),
              cost(cost),
              isRewardGettedAndSeen(isRewardGetted),
              isRewardSeen(isRewardGetted) {}

        /// The stage's StageKey.
        const std::string& RewardName() const { return rewardName; }
        /// The stage's NeededScore.
        int32_t Cost() const { return cost; }
        bool IsRewardGetted() const { return isRewardGettedAndSeen; }
        void SetIsRewardGetted(bool value) { isRewardGettedAndSeen = value; }
        bool IsRewardSeen() const { return isRewardSeen; }
        void SetIsRewardSeen(bool value) { isRewardSeen = value; }

        template <class V>
        void Fields(V& v) {
            v("rewardName", rewardName);
            v("cost", cost);
            v("isRewardGettedAndSeen", isRewardGettedAndSeen);
            v("isRewardSeen", isRewardSeen);
        }

    private:
        std::string rewardName;
        int32_t cost = 0;
        bool isRewardGettedAndSeen = false;
        bool isRewardSeen = false;
    };

    int32_t LeagueSeasonNumber() const { return leagueSeasonNumber; }
    /// Negative values are stored as 0.
    void SetLeagueSeasonNumber(int32_t value) { leagueSeasonNumber = value < 0 ? 0 : value; }
    /// None in a new record: the league controller creates the list.
    const std::optional<std::vector<RewardData>>& RewardDatas() const { return rewardDatas; }
    std::optional<std::vector<RewardData>>& RewardDatas() { return rewardDatas; }
    void SetRewardDatas(std::optional<std::vector<RewardData>> value) {
        rewardDatas = std::move(value);
    }
    LeagueType::Type LastActiveLeague() const { return lastActiveLeague; }
    void SetLastActiveLeague(LeagueType::Type value) { lastActiveLeague = value; }

    /// The granted entries, in saved order.
    std::vector<RewardData> GetPreviouslyActivatedRewards() const;

    /// Why saved values cannot be a season's progress; empty when they can.
    std::string OutOfRange() const;

    template <class V>
    void Fields(V& v) {
        v("leagueSeasonNumber", leagueSeasonNumber);
        v("rewardDatas", rewardDatas);
        v("lastActiveLeague", lastActiveLeague);
    }

private:
    int32_t leagueSeasonNumber = 0;
    std::optional<std::vector<RewardData>> rewardDatas;
    LeagueType::Type lastActiveLeague = LeagueType::Type::None;
};

}  // namespace Brawnex::League
