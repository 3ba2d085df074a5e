#pragma once
// The match rewards settings asset (settings/MatchRewardScoreInfoInstaller.json):
// binds MatchRewardsInfo, the reward table of each league, for the battle
// results.

#include "engine/di/ScriptableObjectInstaller.h"
#include "engine/scene/AssetRefCodec.h"
#include "library/containers/SerializableDictionary.h"
#include "services/battle/BattleRewardScoreInfo.h"
#include "services/league/LeagueType.h"

namespace Brawnex {

class MatchRewardScoreInfoInstaller : public engine::ScriptableObjectInstaller {
public:
    using RewardTables =
        Module::General::SerializableDictionary<League::LeagueType::Type,
                                                engine::AssetRef<BattleRewardScoreInfo>>;

    class MatchRewardsInfo {
    public:
        const RewardTables& BattleRewardScoreInfos() const { return battleRewardScoreInfos; }
        /// The league's table; null when the league has none (or it did not load).
        const BattleRewardScoreInfo* Find(League::LeagueType::Type league) const;

        template <class V>
        void Fields(V& v) {
            v("battleRewardScoreInfos", battleRewardScoreInfos);
        }

        RewardTables battleRewardScoreInfos;
    };

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("matchRewardsInfo", matchRewardsInfo);
    }

    MatchRewardsInfo matchRewardsInfo;
};

}  // namespace Brawnex
