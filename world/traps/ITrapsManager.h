#pragma once
// The arena's kill traps as the AI sees them: where to throw a knocked-out
// opponent. Bound once per arena, in the arena's container and in every
// fighter's. Main thread only.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Brawnex::Traps {

class Trap;

class ITrapsManager {
public:
    virtual ~ITrapsManager() = default;

    /// The kill traps offered to the AI, enabled or not, in the arena's order.
    virtual const std::vector<engine::Ref<Trap>>& AllKillTraps() = 0;
    /// The enabled kill trap whose initiation point is nearest `targetPoint`
    /// (the earlier one on a tie); null when there is none.
    virtual Trap* GetNearestKillTrap(const engine::Vector3& targetPoint) = 0;
    /// A kill trap drawn over all but the last of the list (the only one when
    /// there is one), enabled or not; null when there is none.
    virtual Trap* GetRandomKillTrap() = 0;
};

}  // namespace Brawnex::Traps
