#pragma once
// The arena scene's installer for its item spawner. It binds nothing, in the
// scene's container or in a fighter's: the spawner is injected with the rest
// of the scene and publishes its weapons through the arena weapon holder.

#include "engine/core/Ref.h"
#include "services/installers/SubSceneMonoInstaller.h"
#include "world/items/ItemSpawner.h"

namespace Brawnex::Items {

class SceneWeaponInstaller final : public SubSceneMonoInstaller {
public:
    void InstallBindings() override {}
    void InstallBindingsIntoContainer(engine::DiContainer& /*container*/) override {}

    template <class V>
    void Fields(V& v) {
        SubSceneMonoInstaller::Fields(v);
        v("itemSpawner", itemSpawner);
    }

    engine::Ref<ItemSpawner> itemSpawner;
};

}  // namespace Brawnex::Items
