/*
 * Publishes the asset's two settings members to the container under the same types that
 * MobileNotificationService::Construct takes as parameters.
 */
#include "services/notifications/MobileNotificationDataInstaller.h"

#include "engine/di/BindingBuilder.h"

namespace Brawnex::MobileNotifications {

void MobileNotificationDataInstaller::InstallBindings() {
    Container().Bind<MobileNotificationOptions>().FromInstance(options).AsSingle().NonLazy();
    Container()
        .Bind<MobileNotificationMessages>()
        .FromInstance(notificationDatas)
        .AsSingle()
        .NonLazy();
}

}  // namespace Brawnex::MobileNotifications
