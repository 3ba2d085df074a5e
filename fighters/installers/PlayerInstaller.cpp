/*
 * Registers three single instances in the scene container, so the weapon holder, the fighter
 * factory and the installer source are each shared by whoever asks for them.
 */
#include "fighters/installers/PlayerInstaller.h"

#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "fighters/factory/CharacterFactory.h"
#include "fighters/installers/PlayerCharacterComponentsInstaller.h"
#include "world/contracts/items/LocationCharacterWeaponHolder.h"

namespace Brawnex::Characters {

void PlayerInstaller::InstallBindings() {
    engine::DiContainer& container = Container();
    // NonLazy creates the holder without waiting for a request, unlike the two bindings below.
    container.Bind<ILocationCharacterWeaponHolder>()
        .To<LocationCharacterWeaponHolder>()
        .AsSingle()
        .NonLazy();
    container.Bind<ICharacterEntityFactory<CharacterControl>>().To<CharacterFactory>().AsSingle();
    container.Bind<ICharacterComponentsInstallerSource>()
        .To<PlayerCharacterComponentsInstallerSource>()
        .AsSingle();
}

}  // namespace Brawnex::Characters
