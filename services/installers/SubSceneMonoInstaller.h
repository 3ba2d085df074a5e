#pragma once
// Base of the scene installers placed in arena scenes whose bindings every
// fighter and NPC needs too: the fighter and NPC factories call
// InstallBindingsIntoContainer on each one of the loaded scenes with every
// sub-container they build, before the entity's own installer.

#include "engine/di/DiContainer.h"
#include "engine/di/MonoInstaller.h"

namespace Brawnex {

class SubSceneMonoInstaller : public engine::MonoInstaller {
public:
    /// Binds into a fighter's or an NPC's sub-container; nothing by default.
    virtual void InstallBindingsIntoContainer(engine::DiContainer& /*container*/) {}

    template <class V>
    void Fields(V& v) {
        MonoInstaller::Fields(v);
    }
};

}  // namespace Brawnex
