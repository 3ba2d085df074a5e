#pragma once
// The league reports as the league window uses them: the first opening of
// each league. The analytics layer implements it and answers
// GetAnalyticsController<LeagueAnalyticsController>() with its implementation.

#include "analytics/contracts/IAnalyticsService.h"
#include "services/league/LeagueType.h"

namespace Brawnex::Services::Analytics {

class LeagueAnalyticsController : public virtual IAnalyticsController {
public:
    /// Once per league ever.
    virtual void SendEventOpenLeague(League::LeagueType::Type league) = 0;
};

}  // namespace Brawnex::Services::Analytics
