/*
 * Checks the running battle's clock on every frame and sends an event as it passes the listed
 * times. OnBattleReady rewinds the position in that list and notes whether the battle is a
 * tutorial; Update then moves the position forward. The number of finished battles decides both
 * whether to report and which battle number to use.
 */
#include "analytics/controllers/BattleAnalyticsController.h"

#include "library/extensions/Extensions.h"
#include "services/battle/IBattleContext.h"
#include "services/battle/IBattleService.h"
#include "services/battle/StatisticsService.h"

namespace Brawnex::Services::Analytics {

void BattleAnalyticsController::ConstructBattle(IBattleService& battle,
                                                StatisticsService& statistics) {
    battleService = &battle;
    statisticsService = &statistics;
}

void BattleAnalyticsController::Initialize() {
    // A second call would otherwise subscribe again and overwrite the only handle, leaving the
    // first subscription impossible to remove.
    if (!battleService || subscribed_) return;
    subscribed_ = true;
    readyHandle_ = battleService->OnBattleReady().Subscribe(
        [this](IBattleContext& context) { OnBattleReady(context); });
}

void BattleAnalyticsController::OnDestroy() {
    // The subscribed callback captures this, so it must be removed before the object goes away.
    if (subscribed_ && battleService) battleService->OnBattleReady().Unsubscribe(readyHandle_);
    subscribed_ = false;
}

void BattleAnalyticsController::OnBattleReady(IBattleContext& context) {
    isTutorialBattle = context.BattleType() == Brawnex::BattleType::Tutorial;
    index = 0;
}

bool BattleAnalyticsController::IsBattleActive() const {
    return battleService && battleService->IsBattle() && !battleService->IsBattlePaused();
}

int BattleAnalyticsController::BattleCount() const {
    if (!statisticsService) return 0;
    const Brawnex::StatisticsData data = statisticsService->StatisticsData();
    return data.totalWins + data.totalLoses;
}

void BattleAnalyticsController::Update() { SendBattleTimeMessage(); }

void BattleAnalyticsController::SendBattleTimeMessage() {
    using Module::General::Format;
    if (!IsBattleActive() || !statisticsService) return;
    const int finished = BattleCount();
    // With the limit at 4, finished counts 0 to 4 pass, which are battles 1 to 5.
    if (finished > battleCountCheck) return;
    // The size test must come first, as it guards the indexing. If the clock reads 25 while index
    // is 0, this frame reports 10, the next reports 20, and then it waits for 30.
    if (index >= static_cast<int>(timeChecks.size()) ||
        statisticsService->BattleTime() < static_cast<float>(timeChecks[index]))
        return;
    if (!isTutorialBattle) {
        const int seconds = timeChecks[index];
        // The current battle is not yet in the totals: two wins and one loss make this battle 4.
        const std::string eventName = Format(timeFight, finished + 1);
        if (IAnalyticsService* service = AnalyticsService())
            service->SendEvent(providerType, eventName, Format(fightPlayedSeconds, seconds));
        DebugMessage(engine::EnumName(providerType) + " " + eventName + " " +
                     Format(tutorStepPlaying, seconds));
    }
    // Advances for tutorial battles and without a service too, so a passed time is not tried
    // again.
    ++index;
}

}  // namespace Brawnex::Services::Analytics
