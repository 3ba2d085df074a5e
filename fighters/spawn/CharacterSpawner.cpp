/*
 * Fills an arena with fighters while a battle is being prepared and later revives the player's
 * one. Construct copies the configured points into a working pool, settles the player limit and
 * runs Spawn, which hands points from that pool to CreateCharacter. The pairs CreateCharacter
 * records are what RespawnPlayer checks to recognise a fighter made here. OnDestroy uses the
 * battle service, so the service must still exist by then.
 */
#include "fighters/spawn/CharacterSpawner.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "services/battle/IBattleContext.h"

namespace Brawnex::Characters {

namespace {
constexpr const char* kEmptyPool = "Spawn Points Pool is empty!";
}  // namespace

void CharacterSpawner::Construct(
    IBattleService& battle, engine::Optional<ICharacterEntityFactory<CharacterControl>> factory,
    engine::Optional<PlayerInstaller::Settings> settings,
    engine::Optional<LocationsDataInstaller::LocationsData> locationsData) {
    battleService = &battle;
    characterEntityFactory = factory.Get();
    playerSettings = settings.Get();
    // The callback captures this object, so the handle is kept for OnDestroy to unsubscribe. It is
    // set up before the early return below, so it exists even when nothing is spawned.
    continueSubscription = battle.OnBattleContinue().Subscribe(
        [this](Brawnex::BattlePauseReason reason) { RespawnPlayer(reason); });
    isSubscribed = true;
    settedSpawnPoints.clear();

    // A copy: spawning shrinks the pool while the configured list stays whole.
    spawnPointsPool = spawnPoints;

    battleContext = battle.BattleContext();
    maxPlayersCount = battleContext ? battleContext->PlayersCount() : 0;
    // A positive count from the battle context wins; the location's own count is looked up only
    // when the context gives none.
    if (maxPlayersCount <= 0 && battleContext && locationsData) {
        LocationData arena;
        if (locationsData->ScenesDictionary().TryGetValue(battleContext->LocationType(), arena))
            maxPlayersCount = arena.PlayersCount();
    }

    if (!battle.IsBattlePreparation() || !characterEntityFactory || !playerSettings) return;
    // The request comes before Spawn because Spawn ends by completing this same preprocessor.
    battle.RequestPreprocessorExecution(*this);
    Spawn();
}

void CharacterSpawner::Spawn() {
    battleService->OtherFighters().clear();
    const bool isTutorial = battleContext && (battleContext->BattleType() == BattleType::Tutorial ||
                                              battleContext->GameMode() == GameMode::TutorialMatch);
    // Narrower than the flag above: a tutorial match in another battle type also gets the tutorial
    // bots, but its player starts at a random point.
    const bool isTutorialBattle =
        battleContext && battleContext->BattleType() == BattleType::Tutorial;

    // The player is placed first, so it always has first call on the pool. In a tutorial battle it
    // removes point 0, and the bots' indices 0 and 1 below then mean the configured points 1 and
    // 2.
    CreateCharacter(isTutorialBattle ? TakeSpawnPoint(0) : TakeRandomSpawnPoint(),
                    CharacterType::Player);

    if (!isTutorial) {
        // Counted once, since every draw shrinks the pool. With 8 points and a limit of 6, the
        // player leaves 7 and min(7, 5) gives 5 enemies; a limit of 0 gives -1 and the loop does
        // not run.
        const int enemies = std::min(static_cast<int>(spawnPointsPool.size()), maxPlayersCount - 1);
        for (int i = 0; i < enemies; ++i)
            CreateCharacter(TakeRandomSpawnPoint(), CharacterType::PlayerAI);
    } else {
        engine::Ref<CharacterControl> weak(
            CreateCharacter(PeekSpawnPoint(0), CharacterType::TutorialWeakWalkingAI));
        engine::Ref<CharacterControl> strong(
            CreateCharacter(PeekSpawnPoint(1), CharacterType::TutorialStrongWalkingAI));
        // The bots are held through Refs and looked up again when the delay ends, because either
        // may be missing or destroyed by then.
        blockTutorialBotsTween = engine::Tween::DelayedCall(
            TUTORIAL_BOTS_BLOCK_DELAY,
            [weak, strong] {
                for (CharacterControl* bot : {weak.get(), strong.get()})
                    if (bot && bot->CharacterBaseLogicComponent())
                        bot->CharacterBaseLogicComponent()->SetIsControlBlocked(true);
            },
            true);
    }

    battleService->CompletePreprocessor(*this);
}

CharacterControl* CharacterSpawner::CreateCharacter(CharacterSpawnPoint* point,
                                                    CharacterType type) {
    if (!point) return nullptr;
    CharacterControl* fighterTemplate = playerSettings->FighterTemplate();
    if (!fighterTemplate) {
        engine::Debug::LogError("CharacterSpawner: the fighter settings have no fighter template");
        return nullptr;
    }
    CharacterControl* fighter = characterEntityFactory->Create(*fighterTemplate, *point, type);
    // Only fighters really created are recorded, so a missing point, a missing template or a
    // failed creation leaves no entry.
    if (fighter) settedSpawnPoints.emplace_back(engine::Ref<ICharacterEntity>(fighter), point);
    return fighter;
}

CharacterSpawnPoint* CharacterSpawner::TakeRandomSpawnPoint() {
    if (spawnPointsPool.empty()) {
        engine::Debug::LogError(kEmptyPool);
        return nullptr;
    }
    return TakeSpawnPoint(
        static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spawnPointsPool.size()))));
}

CharacterSpawnPoint* CharacterSpawner::TakeSpawnPoint(size_t index) {
    if (index >= spawnPointsPool.size()) {
        engine::Debug::LogError(kEmptyPool);
        return nullptr;
    }
    CharacterSpawnPoint* point = spawnPointsPool[index].get();
    // Erasing moves later points down by one, so an index is good only until the next take.
    spawnPointsPool.erase(spawnPointsPool.begin() + static_cast<std::ptrdiff_t>(index));
    return point;
}

CharacterSpawnPoint* CharacterSpawner::PeekSpawnPoint(size_t index) const {
    if (index >= spawnPointsPool.size()) {
        engine::Debug::LogError(kEmptyPool);
        return nullptr;
    }
    return spawnPointsPool[index].get();
}

void CharacterSpawner::RespawnPlayer(Brawnex::BattlePauseReason reason) {
    if (reason != Brawnex::BattlePauseReason::PlayerDeath || !battleService) return;
    ICharacterEntity* player = battleService->PlayerFighter();
    if (!player) return;
    // Matched by identity against the recorded fighters, so a player fighter made elsewhere is
    // left alone.
    const bool ours =
        std::any_of(settedSpawnPoints.begin(), settedSpawnPoints.end(),
                    [player](const auto& entry) { return entry.first.get() == player; });
    if (!ours) return;
    if (ICharacterLiveComponent* live = player->CharacterLiveComponent()) live->TriggerAlive();
    battleService->AuthorizePlayer(*player);
}

void CharacterSpawner::OnDestroy() {
    // Stops the delayed block from firing after the spawner is gone.
    blockTutorialBotsTween.Kill();
    if (isSubscribed && battleService)
        battleService->OnBattleContinue().Unsubscribe(continueSubscription);
    isSubscribed = false;
}

}  // namespace Brawnex::Characters
