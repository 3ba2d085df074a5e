/*
 * Binds the entry point service, then the scene's steps in array order under one shared interface,
 * the element type of the list the service takes. A missing step is logged by index and the rest
 * are still bound.
 */
#include "services/entry/EntryPointServiceInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/log/Debug.h"
#include "services/entry/EntryPointService.h"

namespace Brawnex::Services {

void EntryPointServiceInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    c.BindInterfacesAndSelfTo<EntryPointService>().AsSingle().NonLazy();
    // The scene owns the steps; the bindings only point at them.
    for (size_t i = 0; i < controllers.size(); ++i) {
        EntryPointSceneController* controller = controllers[i].get();
        if (!controller) {
            engine::Debug::LogError("EntryPointServiceInstaller: start-up step " +
                                    std::to_string(i) + " is missing; it is skipped");
            continue;
        }
        // Aliasing an empty shared_ptr gives a pointer with no ownership: dropping the last copy
        // deletes nothing, and holding one does not keep the step alive.
        c.Bind<IEntryPointController>().FromInstance(
            std::shared_ptr<IEntryPointController>(std::shared_ptr<void>(), controller));
    }
}

}  // namespace Brawnex::Services
