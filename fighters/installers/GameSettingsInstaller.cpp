/*
 * Binds the settings records held by the installer as ready instances, each under its own type, so
 * that users ask for a record by type alone.
 */
#include "fighters/installers/GameSettingsInstaller.h"

#include "engine/di/DiContainer.h"

namespace Brawnex::Characters {

void GameSettingsInstaller::InstallBindings() {
    engine::DiContainer& container = Container();
    // CharacterSettingsInstaller binds this same type, so running both on one container would bind
    // it twice.
    container.Bind<PlayerInstaller::Settings>().FromInstance(PlayerSettings);
    container.Bind<GameplayRuntimeUiElements>().FromInstance(gameplayRuntimeUiSettings);
    container.Bind<AiInputParameters>().FromInstance(aiInputParameters);
    container.Bind<AiInputParametersByType>().FromInstance(aiInputParametersByType);
    container.Bind<ColliderParameters>().FromInstance(characterColliderParameters);
    container.Bind<SpecialAbilitiesSettings>().FromInstance(specialAbilitiesSettings);
    container.Bind<AiLeaguePowerTable>().FromInstance(aiLeaguePowerTable);
    container.Bind<CharacterAiSkinsSettings>().FromInstance(characterAiSkinsSettings);
}

}  // namespace Brawnex::Characters
