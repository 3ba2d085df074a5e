#pragma once
// A reminder a number of hours after the game went to the background.

#include <cstdint>

#include "services/notifications/MobileNotificationTrigger.h"

namespace Brawnex::MobileNotifications {

class HoursAfterGameNotificationTrigger : public MobileNotificationTrigger {
public:
    int32_t HoursForNextNotification() const { return hoursForNextNotification; }

    template <class V>
    void Fields(V& v) {
        v("hoursForNextNotification", hoursForNextNotification);
    }

    int32_t hoursForNextNotification = 0;
};

}  // namespace Brawnex::MobileNotifications
