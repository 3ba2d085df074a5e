#pragma once
// AiCharacterLocationActivityStateInstaller<TSettings, TState>: the arena
// scene's installer of its AI activity. Into the scene's container and into
// every fighter's and NPC's sub-container (the factories call
// InstallBindingsIntoContainer) it rebinds AiCharacterLocationActivityState
// to TState, one per container, and binds its settings (edited on the
// installer, owned by the scene) under AiCharacterLocationActivityStateSettings
// and TSettings. Each arena has a concrete installer of its own.

#include <memory>

#include "ai/locations/AiCharacterLocationActivityState.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "services/installers/SubSceneMonoInstaller.h"

namespace Brawnex::Characters {

template <class TSettings, class TState>
class AiCharacterLocationActivityStateInstaller : public SubSceneMonoInstaller {
    static_assert(std::is_base_of_v<AiCharacterLocationActivityStateSettings, TSettings>);
    static_assert(std::is_base_of_v<AiCharacterLocationActivityState, TState>);

public:
    void InstallBindings() override { Install(Container()); }
    void InstallBindingsIntoContainer(engine::DiContainer& container) override {
        Install(container);
    }

    template <class V>
    void Fields(V& v) {
        SubSceneMonoInstaller::Fields(v);
        v("activityStateSettings", activityStateSettings);
    }

    TSettings activityStateSettings;

private:
    void Install(engine::DiContainer& container) {
        container.Rebind<AiCharacterLocationActivityState>().template To<TState>().AsSingle();
        // The scene owns the settings; the containers only refer to them.
        container.Rebind<AiCharacterLocationActivityStateSettings, TSettings>()
            .template To<TSettings>()
            .FromInstance(std::shared_ptr<TSettings>(&activityStateSettings, [](TSettings*) {}))
            .AsSingle();
    }
};

}  // namespace Brawnex::Characters
