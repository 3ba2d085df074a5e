/*
 * Looks up one league's reward table without adding missing leagues, and binds the whole set in
 * the container, from which PlayerCharacterBattleResultsController receives it.
 */
#include "services/battle/MatchRewardScoreInfoInstaller.h"

#include "engine/di/DiContainer.h"

namespace Brawnex {

const BattleRewardScoreInfo* MatchRewardScoreInfoInstaller::MatchRewardsInfo::Find(
    League::LeagueType::Type league) const {
    engine::AssetRef<BattleRewardScoreInfo> table;
    if (!battleRewardScoreInfos.TryGetValue(league, table)) return nullptr;
    return table.get();
}

void MatchRewardScoreInfoInstaller::InstallBindings() {
    Container().Bind<MatchRewardsInfo>().FromInstance(matchRewardsInfo);
}

}  // namespace Brawnex
