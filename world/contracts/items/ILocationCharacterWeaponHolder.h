#pragma once
// Where the current arena's weapons are found: the arena's item spawner sets
// itself as the container when it has laid its weapons out, which raises
// OnContainerReady. Unset (null) while no arena has weapons, and null again
// once that arena's spawner is gone.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "world/contracts/items/ILocationCharacterWeaponHolderContainer.h"

namespace Brawnex {

class ILocationCharacterWeaponHolder {
public:
    virtual ~ILocationCharacterWeaponHolder() = default;

    virtual engine::Event<>& OnContainerReady() = 0;
    virtual ILocationCharacterWeaponHolderContainer* Container() const = 0;
    virtual void SetContainer(ILocationCharacterWeaponHolderContainer* value) = 0;
};

}  // namespace Brawnex
