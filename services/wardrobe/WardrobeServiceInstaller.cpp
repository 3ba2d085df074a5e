/*
 * Registers the wardrobe service with the container under its interfaces and its own class, as one
 * eagerly created instance.
 */
#include "services/wardrobe/WardrobeServiceInstaller.h"

#include "engine/di/DiContainer.h"
#include "services/wardrobe/WardrobeService.h"

namespace Brawnex::Services::Wardrobe {

void WardrobeServiceInstaller::InstallBindings() {
    Container().BindInterfacesAndSelfTo<WardrobeService>().AsSingle().NonLazy();
}

}  // namespace Brawnex::Services::Wardrobe
