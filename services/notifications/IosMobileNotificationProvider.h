#pragma once
// The provider of the other mobile platform: present in the scene, but it
// schedules nothing (the base's empty operations).

#include "services/notifications/MobileNotificationProvider.h"

namespace Brawnex::MobileNotifications {

class IosMobileNotificationProvider : public MobileNotificationProvider {
public:
    bool IsIos() const { return false; }
};

}  // namespace Brawnex::MobileNotifications
