#include "services/installers/MobileNotificationsInstaller.h"

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/log/Debug.h"

namespace Brawnex::MobileNotifications {

void MobileNotificationsInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    if (MobileNotificationService* scene = service.get()) {
        // The scene owns the service; bound as the interface so that the
        // container leaves its injection to the scene.
        c.Bind<IMobileNotificationService>()
            .FromInstance(
                std::shared_ptr<IMobileNotificationService>(std::shared_ptr<void>(), scene))
            .AsSingle()
            .NonLazy();
    } else {
        engine::Debug::LogError(
            "MobileNotificationsInstaller has no notification service; no notification is sent");
    }
    c.Bind<MobileNotificationProviders>().FromInstance(providers).AsSingle().NonLazy();
}

}  // namespace Brawnex::MobileNotifications
