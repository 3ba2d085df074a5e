#pragma once
// CharacterSpawner: the arena scene's fighter spawner, a battle preprocessor.
// Injected while the battle is prepared, it builds the player's fighter and
// the computer fighters (or, in the tutorial, the two tutorial bots) through
// the fighter factory at the arena's spawn points, records where each one
// was placed and completes its preprocessor. When the player accepts the
// revive offer after a death, it revives the player's fighter at its spawn
// component's point.
//
// Main thread.

#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/tween/Tween.h"
#include "fighters/CharacterControl.h"
#include "fighters/factory/ICharacterEntityFactory.h"
#include "fighters/installers/PlayerInstaller.h"
#include "fighters/spawn/CharacterSpawnPoint.h"
#include "services/battle/BattlePauseReason.h"
#include "services/battle/IBattlePreprocessor.h"
#include "services/battle/IBattleService.h"
#include "services/locations/LocationsDataInstaller.h"

namespace Brawnex::Characters {

class CharacterSpawner final : public engine::MonoBehaviour, public IBattlePreprocessor {
public:
    /// Seconds (unscaled) after the spawn at which the tutorial bots stop.
    static constexpr float TUTORIAL_BOTS_BLOCK_DELAY = 1.2f;

    /// Keeps the services, fills the pool and, only while a battle is being
    /// prepared, spawns the battle's fighters. An arena loaded where no
    /// fighter factory and settings are bound (the navigation bake, tests of
    /// the arena alone) spawns nothing.
    void Construct(
        IBattleService& battleService,
        engine::Optional<ICharacterEntityFactory<CharacterControl>> characterEntityFactory,
        engine::Optional<PlayerInstaller::Settings> playerSettings,
        engine::Optional<LocationsDataInstaller::LocationsData> locationsDataInstaller);

    /// After a pause for the player's death: revives the player's fighter, if
    /// this spawner made it, and authorises it again.
    void RespawnPlayer(Brawnex::BattlePauseReason reason);

    /// The point each fighter was created at, in creation order.
    const std::vector<std::pair<engine::Ref<ICharacterEntity>, engine::Ref<CharacterSpawnPoint>>>&
    SettedSpawnPoints() const {
        return settedSpawnPoints;
    }
    /// The points not used yet.
    const std::vector<engine::Ref<CharacterSpawnPoint>>& SpawnPointsPool() const {
        return spawnPointsPool;
    }
    int MaxPlayersCount() const { return maxPlayersCount; }

    void OnDestroy() override;

    std::vector<engine::Ref<CharacterSpawnPoint>> spawnPoints;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("spawnPoints", spawnPoints);
    }

private:
    void Spawn();
    CharacterControl* CreateCharacter(CharacterSpawnPoint* point, CharacterType type);
    /// A uniformly drawn point, taken out of the pool.
    CharacterSpawnPoint* TakeRandomSpawnPoint();
    /// The point at `index`, taken out of the pool.
    CharacterSpawnPoint* TakeSpawnPoint(size_t index);
    /// The point at `index`, left in the pool.
    CharacterSpawnPoint* PeekSpawnPoint(size_t index) const;

    std::vector<engine::Ref<CharacterSpawnPoint>> spawnPointsPool;
    IBattleService* battleService = nullptr;
    std::shared_ptr<ICharacterEntityFactory<CharacterControl>> characterEntityFactory;
    std::shared_ptr<PlayerInstaller::Settings> playerSettings;
    std::vector<std::pair<engine::Ref<ICharacterEntity>, engine::Ref<CharacterSpawnPoint>>>
        settedSpawnPoints;
    IBattleContext* battleContext = nullptr;
    int maxPlayersCount = 0;

    engine::EventHandle continueSubscription{};
    bool isSubscribed = false;
    engine::Tween blockTutorialBotsTween;
};

}  // namespace Brawnex::Characters
