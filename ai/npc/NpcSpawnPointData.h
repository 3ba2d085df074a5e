#pragma once
// One NPC spawn point of an arena: where the NPC is built (its parent) and
// which kind it is. Set on the arena's NpcSpawner.

#include "ai/contracts/npc/NpcType.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Brawnex::AI {

struct NpcSpawnPointData {
    engine::Ref<engine::Transform> spawnPoint;
    AI::NpcType npcType = AI::NpcType::None;

    engine::Transform* SpawnPoint() const { return spawnPoint.get(); }
    AI::NpcType NpcType() const { return npcType; }

    template <class V>
    void Fields(V& v) {
        v("spawnPoint", spawnPoint);
        v("npcType", npcType);
    }
};

}  // namespace Brawnex::AI
