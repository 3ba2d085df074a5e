#pragma once
// The free roulette is ready again: scheduled for the moment the roulette
// timer ("roulettes_timer") ends, while it runs.

#include "services/notifications/MobileNotificationTrigger.h"

namespace Brawnex::MobileNotifications {

class FreeRouletteAccessNotificationTrigger : public MobileNotificationTrigger {
public:
    template <class V>
    void Fields(V&) {}
};

}  // namespace Brawnex::MobileNotifications
