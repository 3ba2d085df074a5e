#pragma once
// Few cups are missing to the next league: scheduled for today at a local
// time drawn from the window [start, end) of hours and of minutes.

#include <cstdint>

#include "services/notifications/MobileNotificationTrigger.h"

namespace Brawnex::MobileNotifications {

class NeedCupsNotificationTrigger : public MobileNotificationTrigger {
public:
    /// How many cups count as "few".
    int32_t CupsForNextLeagueMax() const { return cupsForNextLeagueMax; }
    int32_t StartHoursTimeNotification() const { return startHoursTimeNotification; }
    int32_t StartMinutesTimeNotification() const { return startMinutesTimeNotification; }
    int32_t EndHoursTimeNotification() const { return endHoursTimeNotification; }
    int32_t EndMinutesTimeNotification() const { return endMinutesTimeNotification; }
    /// 0: once.
    int32_t RepeatHoursDelay() const { return repeatHoursDelay; }

    template <class V>
    void Fields(V& v) {
        v("cupsForNextLeagueMax", cupsForNextLeagueMax);
        v("startHoursTimeNotification", startHoursTimeNotification);
        v("startMinutesTimeNotification", startMinutesTimeNotification);
        v("endHoursTimeNotification", endHoursTimeNotification);
        v("endMinutesTimeNotification", endMinutesTimeNotification);
        v("repeatHoursDelay", repeatHoursDelay);
    }

    int32_t cupsForNextLeagueMax = 0;
    int32_t startHoursTimeNotification = 0;
    int32_t startMinutesTimeNotification = 0;
    int32_t endHoursTimeNotification = 0;
    int32_t endMinutesTimeNotification = 0;
    int32_t repeatHoursDelay = 24;
};

}  // namespace Brawnex::MobileNotifications
