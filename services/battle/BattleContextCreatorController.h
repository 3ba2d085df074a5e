#pragma once
// Makes the battle contexts: for ordinary matches (reusing the last context
// while it has stages left, so its intermediate data carries over) and for
// the tutorial match. Fetched from the battle service as a battle controller
// by the match search, the place-result screen, the fight tutorial and the
// developer panel.

#include <memory>

#include "analytics/contracts/IAnalyticsService.h"
#include "services/battle/BattleDataInstaller.h"
#include "services/battle/GameMode.h"
#include "services/battle/IBattleContext.h"
#include "services/battle/IBattleController.h"
#include "world/contracts/locations/ILocationsService.h"
#include "services/locations/LocationsDataInstaller.h"

namespace Brawnex {

class BattleContextCreatorController final : public IBattleController {
public:
    static constexpr const char* AB_TEST_KEY = "StagesCountAbTest";

    /// Inject method; the installer runs it at the scheduler's first update.
    void Construct(ILocationsService& locationsService,
                   Services::Analytics::IAnalyticsService& analyticsService,
                   LocationsDataInstaller::LocationsData& locationsData,
                   BattleDataInstaller::BattleOptions& battleOptions);

    /// The last context made by GenerateBattleContext; null before the first.
    const std::shared_ptr<IBattleContext>& LastBattleContext() const { return lastBattleContext; }

    /// The last context while it has stages left (in the current arena),
    /// else a new one; null (logged) before Construct.
    std::shared_ptr<IBattleContext> GenerateBattleContext(int playersCount,
                                                          LocationTypes locationType,
                                                          GameMode gameMode);
    /// A new tutorial context; never remembered as the last one.
    std::shared_ptr<IBattleContext> GenerateTutorialBattleContext();

private:
    bool IsConstructed() const;
    int ArenaPlayersCount(LocationTypes locationType) const;
    int StagesCountFromAbTest() const;

    ILocationsService* locationsService = nullptr;
    Services::Analytics::IAnalyticsService* analyticsService = nullptr;
    LocationsDataInstaller::LocationsData* locationsData = nullptr;
    BattleDataInstaller::BattleOptions* battleOptions = nullptr;
    std::shared_ptr<IBattleContext> lastBattleContext;
};

}  // namespace Brawnex
