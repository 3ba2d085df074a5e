#pragma once
// The provider that does the work: registers the options' channels with the
// device's notification center (engine/platform/LocalNotifications.h),
// cancels what an earlier run left, schedules messages with their texts
// (translated when the options say so), icons and title term as payload, and
// reads the payload of the notification that opened the game.

#include "engine/core/Event.h"
#include "services/notifications/MobileNotificationProvider.h"

namespace engine {
class LocalNotifications;
struct PostedNotification;
}  // namespace engine

namespace Brawnex::MobileNotifications {

class AndroidMobileNotificationChannelData;

class AndroidMobileNotificationProvider : public MobileNotificationProvider {
public:
    bool IsAndroid() const { return true; }

    /// Registers the channels, listens for received notifications, reads the
    /// opening payload, then cancels every notification.
    void Initialize(IMobileNotificationService& notificationService,
                    const MobileNotificationOptions& options,
                    std::optional<std::string>& lastNotificationData) override;
    /// Cancels the shown, then all, then the scheduled notifications.
    void DeInitializeNotifications() override;
    /// The exact-time flag is not read: the device fires at the given time.
    void SetNotification(const MobileNotificationMessageData& messageData, engine::DateTime time,
                         bool isExactTime, int32_t repeatHours) override;
    std::optional<std::string> GetLastNotificationRetrieveCustomData() override;

    void CreateChannel(const AndroidMobileNotificationChannelData& channelData);

    void OnDestroy() override;

private:
    void OnNotificationReceived(const engine::PostedNotification& notification);
    void Unsubscribe();

    IMobileNotificationService* mobileNotificationService = nullptr;
    const MobileNotificationOptions* mobileNotificationOptions = nullptr;
    engine::EventHandle receivedHandle;
};

}  // namespace Brawnex::MobileNotifications
