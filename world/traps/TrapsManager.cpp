/*
 * Filters the arena's traps down to those the AI may use for a kill, then picks one by distance or
 * by chance. Both pickers rebuild the shared allKillTraps first, so a trap that now reports
 * another type is noticed on the next call. AllKillTraps fills that list only while it is empty,
 * and the reference it returns shows later rebuilds.
 */
#include "world/traps/TrapsManager.h"

#include <limits>

#include "engine/core/Random.h"

namespace Brawnex::Traps {

std::vector<engine::Ref<Trap>> TrapsManager::GetKillTrapsList() const {
    std::vector<engine::Ref<Trap>> kills;
    for (const auto& trap : allTraps)
        if (trap && trap->TrapTypes() == TrapType::Kill && !trap->ShouldSearchIgnoreThisTrap())
            kills.push_back(trap);
    return kills;
}

const std::vector<engine::Ref<Trap>>& TrapsManager::AllKillTraps() {
    if (allKillTraps.empty()) allKillTraps = GetKillTrapsList();
    return allKillTraps;
}

Trap* TrapsManager::GetNearestKillTrap(const engine::Vector3& targetPoint) {
    allKillTraps = GetKillTrapsList();
    Trap* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& ref : allKillTraps) {
        Trap* trap = ref.get();
        if (!trap || !trap->IsEnable()) continue;
        // Squared distances sort in the same order as real ones, so no root is needed: 3 and 4
        // compare as 9 and 16.
        const float distance = (trap->InitiationPoint() - targetPoint).sqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = trap;
        }
    }
    return nearest;
}

Trap* TrapsManager::GetRandomKillTrap() {
    allKillTraps = GetKillTrapsList();
    if (allKillTraps.empty()) return nullptr;
    // The upper bound leaves the last trap out; with one trap the draw is 0.
    const int index = engine::Random::Range(0, static_cast<int>(allKillTraps.size()) - 1);
    return allKillTraps[static_cast<size_t>(index)].get();
}

}  // namespace Brawnex::Traps
