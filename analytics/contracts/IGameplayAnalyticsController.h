#pragma once
// The battle-start and arena-rating reports as the screens send them:
// "playfights" with the running count of battles started from the match
// search, and "map_rating" with the arena's map key and "like" or "dislike".

#include "analytics/contracts/IAnalyticsService.h"
#include "world/contracts/locations/LocationTypes.h"

namespace Brawnex::Services::Analytics {

class IGameplayAnalyticsController : public virtual IAnalyticsController {
public:
    /// Counts the battle (kept until the controller's next save) and sends
    /// "playfights" with "fights_{0}".
    virtual void SendEventBeginBattle() = 0;
    /// "map_rating" with (the arena's map key, "like" / "dislike"), then
    /// saves the record; nothing for an arena without a table entry.
    virtual void SendEventRateMap(LocationTypes location, bool isLiked) = 0;
};

}  // namespace Brawnex::Services::Analytics
