#pragma once
// The arena weapon holder of a battle scene, bound once behind
// ILocationCharacterWeaponHolder by the fighters' scene installer (a layer
// below the arena world, hence header-only here). Setting the container
// stores it and raises OnContainerReady.

#include "world/contracts/items/ILocationCharacterWeaponHolder.h"

namespace Brawnex {

class LocationCharacterWeaponHolder final : public ILocationCharacterWeaponHolder {
public:
    using Contracts = std::tuple<ILocationCharacterWeaponHolder>;

    engine::Event<>& OnContainerReady() override { return onContainerReady; }
    /// Null when unset or when the container (a scene object) is destroyed.
    ILocationCharacterWeaponHolderContainer* Container() const override { return container.get(); }
    void SetContainer(ILocationCharacterWeaponHolderContainer* value) override {
        container = value;
        onContainerReady.Invoke();
    }

private:
    engine::Event<> onContainerReady;
    engine::Ref<ILocationCharacterWeaponHolderContainer> container;
};

}  // namespace Brawnex
