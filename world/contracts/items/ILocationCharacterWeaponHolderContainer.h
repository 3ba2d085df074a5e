#pragma once
// What publishes an arena's weapons (the arena's item spawner): the HUD's
// weapon markers and the AI's target selection read them.

#include <vector>

#include "engine/core/Ref.h"
#include "world/contracts/items/ICharacterWeapon.h"

namespace Brawnex {

class ILocationCharacterWeaponHolderContainer {
public:
    virtual ~ILocationCharacterWeaponHolderContainer() = default;

    /// A copy of the arena's weapons; a weapon destroyed since reads as null.
    virtual std::vector<engine::Ref<ICharacterWeapon>> Weapons() const = 0;
};

}  // namespace Brawnex
