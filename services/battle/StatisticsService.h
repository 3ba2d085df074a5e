#pragma once
// The player's statistics record (saved through the preference manager) and
// the battle's running time: the scaled game time that passes while a battle
// runs unpaused, from 0 at each battle start. Bound single and eager; ticks
// every frame. Main thread only.

#include <memory>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/di/ITickable.h"
#include "services/battle/IStatisticsService.h"
#include "services/battle/StatisticsData.h"

namespace Brawnex {

namespace Services {
class IPreferenceManager;
}
class IBattleService;

class StatisticsService final : public IStatisticsService<Brawnex::StatisticsData>,
                                public engine::ITickable {
public:
    using Contracts = std::tuple<IStatisticsService<Brawnex::StatisticsData>, engine::ITickable>;

    StatisticsService() = default;
    ~StatisticsService() override;
    StatisticsService(const StatisticsService&) = delete;
    StatisticsService& operator=(const StatisticsService&) = delete;

    /// Loads the record (a new one, saved, when none is stored).
    void Construct(Services::IPreferenceManager& preferenceManager, IBattleService& battleService);

    Brawnex::StatisticsData StatisticsData() const override;
    void SetStatisticsData(const Brawnex::StatisticsData& value) override;

    /// Seconds.
    float BattleTime() const { return battleTime; }
    void SetBattleTime(float value) { battleTime = value; }

    void Tick() override;

private:
    Services::IPreferenceManager* preferenceManager = nullptr;
    IBattleService* battleService = nullptr;
    std::shared_ptr<Brawnex::StatisticsData> statisticsData;
    float battleTime = 0;
    engine::EventHandle battleReadyHandle;
};

}  // namespace Brawnex
