/*
 * Binds the sea points through the base class first, then replaces any earlier coordinator
 * binding.
 */
#include "ai/shark/SharkLocationDataHolder.h"

#include "ai/shark/SharkCoordinator.h"
#include "ai/shark/SharkParameters.h"

namespace Brawnex::AI {

void SharkLocationDataHolder::InstallBindingsIntoContainer(engine::DiContainer& container) {
    NpcLocationDataHolder::InstallBindingsIntoContainer(container);
    if (!container.HasBinding<SharkParameters>()) return;
    // Eager creation matters because the coordinator's constructor starts its cooldown.
    container.Rebind<SharkCoordinator>().AsSingle().NonLazy();
}

}  // namespace Brawnex::AI
