#pragma once
// LocationService: the arena table, the arenas the player's cups have
// reached, the shuffled queue of arenas to play next, and the arena scene of
// a battle, loaded additively over the game scene when the battle is
// prepared and unloaded when the results leave it. Bound once in the game
// scene's container (LocationsServiceInstaller); the arena scene's container
// is a child of that container, so the arena's components reach the game
// scene's services. Main thread only.
//
// Arenas reach the rotation when a stage of the active battle pass grants
// them; the list and the queue change only when the cups cross a league
// boundary. An arena whose scene the data folder does not hold is logged and
// never enters the rotation (its battle would wait for ever).

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/di/ContextSceneLoader.h"
#include "engine/di/Inject.h"
#include "services/battle/IBattleService.h"
#include "services/economy/ICurrencyService.h"
#include "services/league/BattlePassSeasonsManager.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/league/LeagueType.h"
#include "world/contracts/locations/ILocationsService.h"
#include "services/locations/LocationsDataInstaller.h"

namespace Brawnex::Locations {

class LocationService final : public ILocationsService {
public:
    /// The queue position of the next arena.
    static constexpr int FIRST_INDEX = 0;
    /// The lowest queue position the arena just played is put back at.
    static constexpr int LAST_LOCATION_MIN_STRIDE = 1;

    using LocationsData = LocationsDataInstaller::LocationsData;
    using BattlePassSeasonsDatabase = League::BattlePassSeasonsManager::BattlePassSeasonsDatabase;
    using LeagueProgress = League::LeagueProgressInstaller::LeagueProgress;
    using Locations = Module::General::SerializableDictionary<LocationTypes, LocationData>;

    using Contracts = std::tuple<ILocationsService>;
    /// The last parameter is the container the service lives in, whose child
    /// the arena scene's container becomes.
    using Inject =
        engine::InjectCtor<LocationsData&, BattlePassSeasonsDatabase&, LeagueProgress&,
                           IBattleService&, Currency::ICurrencyService&, engine::DiContainer&>;

    LocationService(LocationsData& locationsData, BattlePassSeasonsDatabase& battlePassSeasons,
                    LeagueProgress& leagueProgress, IBattleService& battleService,
                    Currency::ICurrencyService& currencyService, engine::DiContainer& container);
    ~LocationService() override;
    LocationService(const LocationService&) = delete;
    LocationService& operator=(const LocationService&) = delete;

    engine::Event<LocationTypes>& OnLocationLoaded() override { return onLocationLoaded; }
    LocationTypes LastLocationType() const override { return lastLocationType; }
    const Locations& AllLocations() const override { return allLocations; }
    const std::vector<LocationTypes>& UnlockedLocations() const override {
        return availableLocations;
    }
    LocationTypes CurrentLocationType() override;
    bool TryLoadLocationByType(LocationTypes type, bool forceLoad) override;
    void UnloadScene() override;
    bool IsLevelOpened(LocationTypes type) const override;
    void UnlockLocation(LocationTypes type) override;
    void RemoveLocationFromList() override;

    /// The queue, position 0 first (for the developer panel and tests).
    const std::vector<LocationTypes>& LocationsPool() const { return locationsPool; }
    /// Cups needed per arena, as the battle pass grants them.
    const nlohmann::ordered_map<LocationTypes, int>& LocationsCupsData() const {
        return locationsCupsData;
    }

private:
    /// One arena scene requested from the loader.
    struct ArenaLoad {
        std::string sceneName;
        /// Set when the engine reports the scene loaded.
        engine::Scene scene;
        /// The load operation has finished (with or without a scene).
        bool done = false;
        bool unloadWhenLoaded = false;
        /// The arena of the battle the scene is loaded for.
        LocationTypes arena = LocationTypes::None;
    };

    void BuildLocationsCupsData();
    void UpdateAvailableLocations();
    void RegenerateLocationsPool();
    void OnBattlePrepare(IBattleContext& context);
    /// The next arena of the queue; `next` is the arena tried.
    bool LoadNextLocation(LocationTypes& next);
    bool LoadTutorialLocation();
    /// Starts the additive load of `sceneName`; false when the loader refuses it.
    bool LoadSceneAdditive(const std::string& sceneName);
    void OnSceneLoaded(const engine::Scene& scene);
    /// A held load that finished without its scene fails the battle's set-up.
    void OnArenaLoadFinished(const ArenaLoad& load);
    /// Logs "Battle set-up failed" for `arena` and abandons the battle's
    /// preparation, so that whoever began it takes the player back.
    void FailBattleSetUp(LocationTypes arena);
    /// The arena's scene is a plain name whose file the data folder holds.
    bool HasSceneFile(LocationTypes type);

    engine::Event<LocationTypes> onLocationLoaded;
    LocationsData& locationsDataInstaller;
    Locations allLocations;
    nlohmann::ordered_map<LocationTypes, int> locationsCupsData;
    std::vector<LocationTypes> availableLocations;
    BattlePassSeasonsDatabase& battlePassSeasons;
    LeagueProgress& leagueProgress;
    IBattleService& battleService;
    Currency::ICurrencyService& currencyService;
    engine::ContextSceneLoader sceneLoader;
    std::string lastLoadedSceneName;
    std::vector<LocationTypes> locationsPool;
    League::LeagueType::Type lastLeague = League::LeagueType::Type::None;
    LocationTypes lastLocationType = LocationTypes::None;

    /// The held arena scene's load; null when none is held.
    std::shared_ptr<ArenaLoad> heldLoad_;
    /// Loads not finished yet, the held one and those unloaded early.
    std::vector<std::shared_ptr<ArenaLoad>> loads_;
    /// Whether each arena's scene file exists, checked once per arena.
    nlohmann::ordered_map<LocationTypes, bool> sceneFileChecked_;
    engine::EventHandle currencyHandle_, prepareHandle_, sceneLoadedHandle_;
    /// Lives as long as the service: a load's completion handler, which may
    /// run after the service is gone, holds it weakly.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Brawnex::Locations
