#include "world/traps/TrapsManagerInstaller.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace Brawnex::Traps {

void TrapsManagerInstaller::InstallBindings() {
    Install(Container());
}

void TrapsManagerInstaller::InstallBindingsIntoContainer(engine::DiContainer& container) {
    Install(container);
}

void TrapsManagerInstaller::Install(engine::DiContainer& container) {
    TrapsManager* manager = trapsManager.get();
    if (!manager) {
        engine::Debug::LogError("TrapsManagerInstaller on \"" + gameObject()->name() +
                                "\": no traps manager is set; the arena offers no kill traps");
        return;
    }
    // The scene owns the manager; the containers only refer to it. A binding
    // made before (another arena's, a factory's) gives way to this arena's.
    container.Rebind<ITrapsManager>()
        .FromInstance(std::shared_ptr<TrapsManager>(manager, [](TrapsManager*) {}))
        .AsSingle()
        .NonLazy();
}

}  // namespace Brawnex::Traps
