#include "services/battle/BattleTypes.h"

#include "analytics/contracts/StageCountABTest.h"
#include "engine/json/RegisterRecord.h"
#include "services/battle/BattleDataInstaller.h"
#include "services/battle/BattleIntermediateData.h"

namespace Brawnex {

void RegisterBattleTypes() {
    engine::RegisterRecord<BattleDataInstaller>("Brawnex.BattleDataInstaller");
    engine::RegisterRecord<BattleDataInstaller::BattleOptions>(
        "Brawnex.BattleDataInstaller+BattleOptions");
    engine::RegisterRecord<BattleIntermediateData>("Brawnex.BattleIntermediateData");
    // The context creator asks the A/B test for a copy of this record.
    engine::RegisterRecord<Services::Analytics::StageCountABTest,
                           Module::General::TestGroupParameters>(
        "Brawnex.Services.Analytics.StageCountABTest");
}

}  // namespace Brawnex
