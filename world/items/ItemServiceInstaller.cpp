/*
 * Registers the weapon stock and the weapon factory with the scene's container.
 */
#include "world/items/ItemServiceInstaller.h"

#include "engine/di/DiContainer.h"
#include "services/items/ItemService.h"
#include "world/items/WeaponController.h"
#include "world/items/WeaponControllerFactory.h"

namespace Brawnex::Items {

void ItemServiceInstaller::InstallBindings() {
    InstallItemManager();
    InstallWeapon();
}

void ItemServiceInstaller::InstallItemManager() {
    Container().BindInterfacesAndSelfTo<ItemService>().AsSingle().NonLazy();
}

void ItemServiceInstaller::InstallWeapon() {
    // Create takes a template and a transform and yields the item interface, so a caller that
    // needs WeaponController must cast, as ItemSpawner does.
    Container()
        .BindFactory<const engine::GameObject*, engine::Transform*, IPickableItemController,
                     WeaponController::Factory>()
        .FromFactory<WeaponControllerFactory>();
}

}  // namespace Brawnex::Items
