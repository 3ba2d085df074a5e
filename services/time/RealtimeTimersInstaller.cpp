/*
 * Binds the timer table, the frame events and the timer owner; the owner's constructor takes the
 * other two, so it needs both bindings.
 */
#include "services/time/RealtimeTimersInstaller.h"

#include "engine/di/DiContainer.h"

namespace Brawnex::Services {

void RealtimeTimersInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    c.Bind<RealtimeTimersData>().FromInstance(realtimeTimersData).AsSingle().NonLazy();
    c.Bind<RealtimeService>().FromNewComponentOnNewGameObject().AsSingle().NonLazy();
    c.Bind<RealtimeTimersControl>().AsSingle().NonLazy();
}

}  // namespace Brawnex::Services
