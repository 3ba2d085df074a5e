#pragma once
// The item installer (a scene installer): binds the weapon stock ItemService
// behind its interface and itself, a single eager instance, then
// WeaponController::Factory served by WeaponControllerFactory. Its `settings`
// are carried for the editor; the bound record comes from the item settings
// installer.

#include "engine/di/MonoInstaller.h"
#include "world/contracts/items/ItemServiceInstallerSettings.h"

namespace Brawnex::Items {

class ItemServiceInstaller : public engine::MonoInstaller {
public:
    using Settings = ItemServiceInstallerSettings;

    Settings settings;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        MonoInstaller::Fields(v);
        v("settings", settings);
    }

private:
    void InstallItemManager();
    void InstallWeapon();
};

}  // namespace Brawnex::Items
