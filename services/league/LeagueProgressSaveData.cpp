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

}  // namespace Brawnex::League
