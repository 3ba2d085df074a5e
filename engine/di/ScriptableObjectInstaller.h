#pragma once
// Base of the settings assets that bind their own records: the asset's
// InstallBindings binds its fields (usually FromInstance). A SceneContext runs
// them after its MonoInstallers; other code runs one with
// DiContainer::InstallInstance.

#include "engine/assets/SettingsAsset.h"
#include "engine/di/Installer.h"

namespace engine {

class ScriptableObjectInstaller : public SettingsAsset, public Installer {
public:
    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
    }
};

}  // namespace engine
