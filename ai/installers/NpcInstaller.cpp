#include "ai/installers/NpcInstaller.h"

#include "ai/installers/AiCharacterComponentsInstallerSource.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

namespace Brawnex::Characters {

void NpcInstaller::InstallBindings() {
    Container()
        .Bind<ICharacterComponentsInstallerSource>()
        .To<AiCharacterComponentsInstallerSource>()
        .AsSingle();
}

}  // namespace Brawnex::Characters
