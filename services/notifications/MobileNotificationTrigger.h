#pragma once
// Base of the settings assets that say when a notification message is
// scheduled; the notification service dispatches on the trigger's class.
// It has no members of its own.

#include "engine/assets/SettingsAsset.h"

namespace Brawnex::MobileNotifications {

class MobileNotificationTrigger : public engine::SettingsAsset {};

}  // namespace Brawnex::MobileNotifications
