/*
 * Registers the asset's own item settings with the container, ready-made rather than built on
 * request.
 */
#include "world/items/ItemSettingsInstaller.h"

#include "engine/di/DiContainer.h"

namespace Brawnex::Items {

void ItemSettingsInstaller::InstallBindings() {
    Container().Bind<ItemServiceInstaller::Settings>().FromInstance(ItemSettings);
}

}  // namespace Brawnex::Items
