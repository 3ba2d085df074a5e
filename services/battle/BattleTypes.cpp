/*
 * Pairs each battle record type with the text name the type registry knows it by. Installers also
 * pass the class they derive from as a second template argument, while plain records pass none.
 * The calls share no state here; all of it goes into the registry.
 */
#include "services/battle/BattleTypes.h"

#include "analytics/contracts/StageCountABTest.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/json/RegisterRecord.h"
#include "services/battle/BattleDataInstaller.h"
#include "services/battle/BattleIntermediateData.h"
#include "services/battle/BattleRewardScoreInfo.h"
#include "services/battle/MatchRewardScoreInfoInstaller.h"
#include "services/battle/StatisticsData.h"
#include "services/save/SaveKeys.h"

namespace Brawnex {

void RegisterBattleTypes() {
    engine::RegisterRecord<BattleDataInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.BattleDataInstaller");
    // A nested type's name joins the outer and inner names with a plus sign, as MatchRewardsInfo
    // below does.
    engine::RegisterRecord<BattleDataInstaller::BattleOptions>(
        "Brawnex.BattleDataInstaller+BattleOptions");
    engine::RegisterRecord<BattleIntermediateData>("Brawnex.BattleIntermediateData");
    // Uses the save-key constant instead of a literal, so the registered name and the key cannot
    // drift apart.
    engine::RegisterRecord<StatisticsData>(Services::SaveKeys::StatisticsData);
    // The match rewards: one table per league.
    engine::RegisterRecord<BattleRewardScoreInfo, engine::SettingsAsset>(
        "Brawnex.BattleRewardScoreInfo");
    engine::RegisterRecord<MatchRewardScoreInfoInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.MatchRewardScoreInfoInstaller");
    engine::RegisterRecord<MatchRewardScoreInfoInstaller::MatchRewardsInfo>(
        "Brawnex.MatchRewardScoreInfoInstaller+MatchRewardsInfo");
    // The context creator asks the A/B test for a copy of this record.
    engine::RegisterRecord<Services::Analytics::StageCountABTest,
                           Module::General::TestGroupParameters>(
        "Brawnex.Services.Analytics.StageCountABTest");
}

}  // namespace Brawnex
