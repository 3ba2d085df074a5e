/*
 * Spawns an arena's NPCs during injection, as one step of battle preparation. Construct stores its
 * collaborators, registers with the battle, then builds every NPC and reports completion in the
 * same call. The resulting references are kept so that OnDestroy can destroy the controls.
 */
#include "ai/npc/NpcSpawner.h"

#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::AI {

void NpcSpawner::Construct(IBattleService& battle,
                           engine::Optional<INpcEntityFactory<NpcCharacterControl>> npcFactory,
                           engine::Optional<AI::NpcCharactersData> charactersData,
                           engine::Optional<LocationsDataInstaller::LocationsData>) {
    battleService = &battle;
    npcCharacterControllerFactory = npcFactory.Get();
    npcCharactersData = charactersData.Get();
    // Leaving before the request keeps requests and completions paired: nothing is registered that
    // would never complete.
    if (!npcCharacterControllerFactory || !npcCharactersData) return;
    battle.RequestPreprocessorExecution(*this);
    BeginSpawn();
}

void NpcSpawner::BeginSpawn() {
    GenerateNpc();
    battleService->CompletePreprocessor(*this);
}

void NpcSpawner::GenerateNpc() {
    // Entries match spawn points by index. If the second of three points has no template, entry 1
    // stays null while 0 and 2 are still built.
    spawnedNpcs.assign(spawnPointDatas.size(), {});
    for (size_t i = 0; i < spawnPointDatas.size(); ++i) {
        const NpcSpawnPointData& point = spawnPointDatas[i];
        engine::Ref<NpcCharacterControl> npcTemplate;
        // A kind without a template cannot be built; the arena data must
        // name only kinds that have one.
        if (!npcCharactersData->npcCharacters().TryGetValue(point.NpcType(), npcTemplate) ||
            !npcTemplate) {
            engine::Debug::LogError(Module::General::SafeStringFormat(
                "NpcSpawner: no template for the NPC type {0}; check NpcParametersInstaller",
                engine::EnumName(point.NpcType())));
            continue;
        }
        spawnedNpcs[i] = npcCharacterControllerFactory->Create(*npcTemplate, point.SpawnPoint(),
                                                               point.NpcType());
    }
}

void NpcSpawner::OnDestroy() {
    for (const auto& npc : spawnedNpcs)
        if (NpcCharacterControl* control = npc.get()) engine::Object::Destroy(control);
    spawnedNpcs.clear();
}

}  // namespace Brawnex::AI
