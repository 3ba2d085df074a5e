#pragma once
// The notification settings asset (settings/MobileNotificationDataInstaller.json):
// binds the options and the messages as single, eager instances for the
// providers and the notification service.

#include "engine/di/ScriptableObjectInstaller.h"
#include "services/notifications/MobileNotificationMessageData.h"
#include "services/notifications/MobileNotificationOptions.h"

namespace Brawnex::MobileNotifications {

class MobileNotificationDataInstaller : public engine::ScriptableObjectInstaller {
public:
    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("options", options);
        v("notificationDatas", notificationDatas);
    }

    MobileNotificationOptions options;
    MobileNotificationMessages notificationDatas;
};

}  // namespace Brawnex::MobileNotifications
