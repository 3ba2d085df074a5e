#pragma once
// A new version is out. Authored with a time window, but never scheduled.

#include "services/notifications/DrawnTimeNotificationTrigger.h"

namespace Brawnex::MobileNotifications {

class GameUpdateNotificationTrigger : public DrawnTimeNotificationTrigger {};

}  // namespace Brawnex::MobileNotifications
