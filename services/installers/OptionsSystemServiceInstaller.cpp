/*
 * Binds one eagerly created OptionsController under IOptionsController alone, so other code must
 * request the interface, not the concrete class.
 */
#include "services/installers/OptionsSystemServiceInstaller.h"

#include "engine/di/DiContainer.h"
#include "services/options/OptionsController.h"

namespace Brawnex::Services {

void OptionsSystemServiceInstaller::InstallBindings() {
    Container()
        .Bind<Options::IOptionsController>()
        .To<Options::OptionsController>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Brawnex::Services
