#pragma once
// The arena scene's installer for its traps manager: binds it as the single
// ITrapsManager of the arena's container and of every fighter's and NPC's
// sub-container, created at once, in place of any earlier binding there.

#include "engine/core/Ref.h"
#include "services/installers/SubSceneMonoInstaller.h"
#include "world/traps/TrapsManager.h"

namespace Brawnex::Traps {

class TrapsManagerInstaller final : public SubSceneMonoInstaller {
public:
    void InstallBindings() override;
    void InstallBindingsIntoContainer(engine::DiContainer& container) override;

    template <class V>
    void Fields(V& v) {
        SubSceneMonoInstaller::Fields(v);
        v("trapsManager", trapsManager);
    }

    engine::Ref<TrapsManager> trapsManager;

private:
    void Install(engine::DiContainer& container);
};

}  // namespace Brawnex::Traps
