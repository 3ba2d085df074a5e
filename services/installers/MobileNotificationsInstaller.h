#pragma once
// Scene installer of the local notifications: the scene's notification service
// behind IMobileNotificationService and the scene's providers, in the order the
// service calls them, both single and eager. The service is a scene component:
// the scene's injection, not the container, calls its inject method.

#include "engine/core/Ref.h"
#include "engine/di/MonoInstaller.h"
#include "engine/scene/RefCodec.h"
#include "services/notifications/MobileNotificationProvider.h"
#include "services/notifications/MobileNotificationService.h"

namespace Brawnex::MobileNotifications {

class MobileNotificationsInstaller final : public engine::MonoInstaller {
public:
    engine::Ref<MobileNotificationService> service;
    MobileNotificationProviders providers;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        MonoInstaller::Fields(v);
        v("service", service);
        v("providers", providers);
    }
};

}  // namespace Brawnex::MobileNotifications
