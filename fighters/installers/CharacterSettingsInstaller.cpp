/*
 * Publishes the asset's four records in the container, each under its own type.
 */
#include "fighters/installers/CharacterSettingsInstaller.h"

#include "engine/di/DiContainer.h"

namespace Brawnex::Characters {

void CharacterSettingsInstaller::InstallBindings() {
    engine::DiContainer& container = Container();
    container.Bind<PlayerInstaller::Settings>().FromInstance(PlayerSettings);
    // Inside this class the name means the nested struct, not the namespace's
    // CharacterBaseParameters that InstallComponents binds.
    container.Bind<CharacterBaseParameters>().FromInstance(characterBaseParameters);
    container.Bind<AiInputParameters>().FromInstance(aiInputParameters);
    container.Bind<ColliderParameters>().FromInstance(characterColliderParameters);
}

}  // namespace Brawnex::Characters
