/*
 * Keeps the player's statistics in memory, writing them through on each change, and measures the
 * length of the current battle. Construct must run first: it loads the record and subscribes to
 * the battle's ready event, which restarts the clock that Tick advances.
 */
#include "services/battle/StatisticsService.h"

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "services/battle/IBattleService.h"
#include "services/save/IPreferenceManager.h"

namespace Brawnex {

StatisticsService::~StatisticsService() {
    // The ready callback captures this, so it must not outlive the service.
    if (battleService) battleService->OnBattleReady().Unsubscribe(battleReadyHandle);
}

void StatisticsService::Construct(Services::IPreferenceManager& preferences,
                                  IBattleService& battle) {
    // A repeated Construct must drop the old subscription before battleService and the handle are
    // overwritten.
    if (battleService) battleService->OnBattleReady().Unsubscribe(battleReadyHandle);
    preferenceManager = &preferences;
    battleService = &battle;
    statisticsData = preferences.LoadValue<Brawnex::StatisticsData>();
    if (!statisticsData) statisticsData = std::make_shared<Brawnex::StatisticsData>();
    battleReadyHandle =
        battle.OnBattleReady().Subscribe([this](IBattleContext&) { battleTime = 0; });
}

// Returns a copy, so a caller's edits count only once passed to SetStatisticsData. Before
// Construct it gives all zeros.
Brawnex::StatisticsData StatisticsService::StatisticsData() const {
    return statisticsData ? *statisticsData : Brawnex::StatisticsData{};
}

void StatisticsService::SetStatisticsData(const Brawnex::StatisticsData& value) {
    if (!preferenceManager) {
        engine::Debug::LogError(
            "StatisticsService is not constructed; the statistics were not saved");
        return;
    }
    *statisticsData = value;
    preferenceManager->SaveValue(statisticsData);
}

void StatisticsService::Tick() {
    if (battleService && battleService->IsBattle() && !battleService->IsBattlePaused())
        battleTime += engine::Time::deltaTime();
}

}  // namespace Brawnex
