#pragma once
// Base scene component of the platform providers; every operation does
// nothing (no payload) unless a platform's provider overrides it.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "services/notifications/IMobileNotificationProvider.h"

namespace Brawnex::MobileNotifications {

class MobileNotificationProvider : public engine::MonoBehaviour,
                                   public IMobileNotificationProvider {
public:
    void Initialize(IMobileNotificationService& notificationService,
                    const MobileNotificationOptions& options,
                    std::optional<std::string>& lastNotificationData) override;
    void DeInitializeNotifications() override {}
    void SetNotification(const MobileNotificationMessageData& /*messageData*/,
                         engine::DateTime /*time*/, bool /*isExactTime*/,
                         int32_t /*repeatHours*/) override {}
    std::optional<std::string> GetLastNotificationRetrieveCustomData() override {
        return std::nullopt;
    }
};

/// The scene's providers in the order the service calls them.
using MobileNotificationProviders = std::vector<engine::Ref<MobileNotificationProvider>>;

}  // namespace Brawnex::MobileNotifications
