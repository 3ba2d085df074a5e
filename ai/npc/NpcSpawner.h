#pragma once
// NpcSpawner: the arena's NPC spawner, a battle preprocessor. Injected with
// the arena scene, it registers, builds one NPC at each of its spawn points
// (as a child of the point) through the NPC factory and completes at once.
// Destroyed with the arena, it destroys the control of every NPC it built,
// which de-initialises the NPC's components. An arena loaded where no NPC
// factory or templates are bound (the navigation bake, tests of the arena
// alone) spawns nothing.
//
// Main thread.

#include <memory>
#include <vector>

#include "ai/npc/INpcEntityFactory.h"
#include "ai/npc/NpcCharacterControl.h"
#include "ai/npc/NpcCharactersData.h"
#include "ai/npc/NpcSpawnPointData.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "services/battle/IBattlePreprocessor.h"
#include "services/battle/IBattleService.h"
#include "services/locations/LocationsDataInstaller.h"

namespace Brawnex::AI {

class NpcSpawner final : public engine::MonoBehaviour, public IBattlePreprocessor {
public:
    /// The arenas' table is taken and not used.
    void Construct(IBattleService& battleService,
                   engine::Optional<INpcEntityFactory<NpcCharacterControl>> npcFactory,
                   engine::Optional<AI::NpcCharactersData> npcCharactersData,
                   engine::Optional<LocationsDataInstaller::LocationsData> locationsData);

    /// One entry per spawn point, null where nothing could be built.
    const std::vector<engine::Ref<NpcCharacterControl>>& SpawnedNpcs() const {
        return spawnedNpcs;
    }

    void OnDestroy() override;

    std::vector<NpcSpawnPointData> spawnPointDatas;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("spawnPointDatas", spawnPointDatas);
    }

private:
    void BeginSpawn();
    void GenerateNpc();

    IBattleService* battleService = nullptr;
    std::shared_ptr<AI::NpcCharactersData> npcCharactersData;
    std::shared_ptr<INpcEntityFactory<NpcCharacterControl>> npcCharacterControllerFactory;
    std::vector<engine::Ref<NpcCharacterControl>> spawnedNpcs;
};

}  // namespace Brawnex::AI
