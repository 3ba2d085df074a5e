#pragma once
// Reports how long each of the player's first five battles has lasted: at
// 10, 20, 30, 40 and 50 s of battle time the event "time_fight_{0}" (the
// battle's number) with the value "played_{0}sec". Tutorial battles send
// nothing. Runs on the battle service's events and the frame tick; nobody
// fetches it. No saved record.

#include <vector>

#include "analytics/controllers/AnalyticsController.h"
#include "engine/core/Event.h"

namespace Brawnex {
class IBattleService;
class IBattleContext;
class StatisticsService;
}  // namespace Brawnex

namespace Brawnex::Services::Analytics {

class BattleAnalyticsController final : public AnalyticsController {
public:
    AnalyticsProviderType providerType = AnalyticsProviderType::None;
    /// Battles are reported while the finished-battle count is at most this.
    int battleCountCheck = 4;
    /// Battle seconds to report, ascending.
    std::vector<int> timeChecks{10, 20, 30, 40, 50};
    std::string tutorialStepKey = "tutor_step";
    std::string tutorStepPlaying = "tutor_step_played{0}sec";
    std::string timeFight = "time_fight_{0}";
    std::string fightPlayedSeconds = "played_{0}sec";

    void ConstructBattle(IBattleService& battleService, StatisticsService& statisticsService);

    void Initialize() override;
    void Update() override;
    void OnDestroy() override;

    void OnBattleReady(IBattleContext& context);
    /// Sends the event of the threshold reached, if any (one per frame).
    void SendBattleTimeMessage();

    /// A battle is running and not paused.
    bool IsBattleActive() const;
    /// Total wins plus total losses.
    int BattleCount() const;

    static constexpr auto InjectMethods =
        std::tuple{&AnalyticsController::Construct, &BattleAnalyticsController::ConstructBattle};

    template <class V>
    void Fields(V& v) {
        AnalyticsController::Fields(v);
        v("providerType", providerType);
        v("battleCountCheck", battleCountCheck);
        v("timeChecks", timeChecks);
    }

private:
    int index = 0;
    bool isTutorialBattle = false;
    IBattleService* battleService = nullptr;
    StatisticsService* statisticsService = nullptr;
    engine::EventHandle readyHandle_{};
    bool subscribed_ = false;
};

}  // namespace Brawnex::Services::Analytics
