#include "fighters/installers/GameSettingsInstaller.h"

#include "engine/di/DiContainer.h"

namespace Brawnex::Characters {

void GameSettingsInstaller::InstallBindings() {
    engine::DiContainer& container = Container();
    container.Bind<PlayerInstaller::Settings>().FromInstance(PlayerSettings);
    container.Bind<ColliderParameters>().FromInstance(characterColliderParameters);
    container.Bind<SpecialAbilitiesSettings>().FromInstance(specialAbilitiesSettings);
    container.Bind<CharacterAiSkinsSettings>().FromInstance(characterAiSkinsSettings);
}

}  // namespace Brawnex::Characters
