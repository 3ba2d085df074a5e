/*
 * Reads the saved record without changing it: one method copies out the granted rewards, the other
 * checks the season number.
 */
#include "services/league/LeagueProgressSaveData.h"

namespace Brawnex::League {

std::vector<LeagueProgressSaveData::RewardData>
LeagueProgressSaveData::GetPreviouslyActivatedRewards() const {
    std::vector<RewardData> out;
    if (!rewardDatas) return out;
    for (const RewardData& reward : *rewardDatas)
        if (reward.IsRewardGetted()) out.push_back(reward);
    return out;
}

std::string LeagueProgressSaveData::OutOfRange() const {
    // SetLeagueSeasonNumber clamps to 0, so a negative can only arrive through Fields.
    if (leagueSeasonNumber < 0)
        return "leagueSeasonNumber " + std::to_string(leagueSeasonNumber) + " is below 0";
    return {};
}

}  // namespace Brawnex::League
