#pragma once
// Few cups are missing to the next league: scheduled for today at a drawn
// local time.

#include <cstdint>

#include "services/notifications/DrawnTimeNotificationTrigger.h"

namespace Brawnex::MobileNotifications {

class NeedCupsNotificationTrigger : public DrawnTimeNotificationTrigger {
public:
    /// How many cups count as "few".
    int32_t CupsForNextLeagueMax() const { return cupsForNextLeagueMax; }
    /// 0: once.
    int32_t RepeatHoursDelay() const { return repeatHoursDelay; }

    template <class V>
    void Fields(V& v) {
        v("cupsForNextLeagueMax", cupsForNextLeagueMax);
        DrawnTimeNotificationTrigger::Fields(v);
        v("repeatHoursDelay", repeatHoursDelay);
    }

    int32_t cupsForNextLeagueMax = 0;
    int32_t repeatHoursDelay = 24;
};

}  // namespace Brawnex::MobileNotifications
