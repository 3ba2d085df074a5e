#pragma once
// The league progression reports of the league window's new-league
// presentation. The analytics layer implements it and answers
// GetAnalyticsController<GameAnalyticsProgressionAnalyticsController>().

#include "analytics/contracts/GameAnalyticsTutorialAnalyticsController.h"
#include "analytics/contracts/IAnalyticsService.h"
#include "services/league/LeagueType.h"

namespace Brawnex::Services::Analytics {

class GameAnalyticsProgressionAnalyticsController : public virtual IAnalyticsController {
public:
    /// A progression event for the league with the status.
    virtual void SendEventOpenLeague(League::LeagueType::Type league,
                                     GAProgressionStatus status) = 0;
};

}  // namespace Brawnex::Services::Analytics
