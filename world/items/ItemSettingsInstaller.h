#pragma once
// The item settings' settings-asset installer
// (settings/ItemSettingsInstaller.json): binds its ItemServiceInstaller::Settings
// record (the weapon table, the arena weapon lists, the respawn time) as an
// instance for the weapon stock and the arena's weapon spawner.

#include "engine/di/ScriptableObjectInstaller.h"
#include "world/items/ItemServiceInstaller.h"

namespace Brawnex::Items {

class ItemSettingsInstaller : public engine::ScriptableObjectInstaller {
public:
    ItemServiceInstaller::Settings ItemSettings;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("ItemSettings", ItemSettings);
    }
};

}  // namespace Brawnex::Items
