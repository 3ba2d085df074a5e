/*
 * Gives platform providers a default set-up that only clears the payload, so one without its own
 * Initialize reports no opening message.
 */
#include "services/notifications/MobileNotificationProvider.h"

namespace Brawnex::MobileNotifications {

void MobileNotificationProvider::Initialize(IMobileNotificationService& /*notificationService*/,
                                            const MobileNotificationOptions& /*options*/,
                                            std::optional<std::string>& lastNotificationData) {
    lastNotificationData.reset();
}

}  // namespace Brawnex::MobileNotifications
