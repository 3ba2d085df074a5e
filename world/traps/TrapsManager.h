#pragma once
// TrapsManager: one per arena scene. Lists every trap of the arena (an editor
// setting) and answers the AI's questions about its kill traps: the nearest
// enabled one, or one at random. Main thread only.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "world/traps/ITrapsManager.h"
#include "world/traps/Trap.h"

namespace Brawnex::Traps {

class TrapsManager final : public engine::MonoBehaviour, public ITrapsManager {
public:
    const std::vector<engine::Ref<Trap>>& AllKillTraps() override;
    Trap* GetNearestKillTrap(const engine::Vector3& targetPoint) override;
    Trap* GetRandomKillTrap() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("allTraps", allTraps);
    }

    /// Every trap of the arena.
    std::vector<engine::Ref<Trap>> allTraps;

private:
    /// The traps of `allTraps` that are set, report exactly Kill and are not
    /// hidden from the AI.
    std::vector<engine::Ref<Trap>> GetKillTrapsList() const;

    std::vector<engine::Ref<Trap>> allKillTraps;
};

}  // namespace Brawnex::Traps
