#pragma once
// NpcLocationDataHolder<T>: an arena's scene installer holding the data of
// one NPC kind (the shark's sea points, the robot teacher's move points),
// set with the arena. Every NPC's and fighter's sub-container gets it too,
// through the factories, as the single IDataHoldable<T>.

#include <memory>

#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "fighters/IDataHoldable.h"
#include "services/installers/SubSceneMonoInstaller.h"

namespace Brawnex::AI {

template <class T>
class NpcLocationDataHolder : public SubSceneMonoInstaller, public Characters::IDataHoldable<T> {
public:
    const T& Data() const override { return data; }

    void InstallBindings() override { InstallBindingsIntoContainer(Container()); }
    void InstallBindingsIntoContainer(engine::DiContainer& container) override {
        // The scene owns the holder; the containers only refer to it.
        container.Rebind<Characters::IDataHoldable<T>>()
            .FromInstance(std::shared_ptr<Characters::IDataHoldable<T>>(
                this, [](Characters::IDataHoldable<T>*) {}))
            .AsSingle()
            .NonLazy();
    }

    T data;

    template <class V>
    void Fields(V& v) {
        SubSceneMonoInstaller::Fields(v);
        v("data", data);
    }
};

}  // namespace Brawnex::AI
