/*
 * Chooses the arena of the next battle and loads and unloads its scene. Two flows meet here: a
 * change of cups can rebuild the list of reached arenas and the shuffled queue, and battle
 * preparation picks an arena and starts an additive load for it. Loads are asynchronous, so
 * heldLoad_ marks the one that still matters, while loads_ keeps replaced ones until they finish.
 * A load that fails, at once or later, ends in FailBattleSetUp, which abandons the preparation.
 */
#include "world/locations/LocationService.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/DataPath.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "library/extensions/Extensions.h"
#include "services/battle/BattleContext.h"
#include "services/league/LeagueReward.h"

namespace Brawnex::Locations {

using Currency::CurrencyType;
using League::LeagueType;
using Module::General::SafeStringFormat;

LocationService::LocationService(LocationsData& locationsData,
                                 BattlePassSeasonsDatabase& battlePassSeasons,
                                 LeagueProgress& leagueProgress, IBattleService& battleService,
                                 Currency::ICurrencyService& currencyService,
                                 engine::DiContainer& container)
    : locationsDataInstaller(locationsData),
      battlePassSeasons(battlePassSeasons),
      leagueProgress(leagueProgress),
      battleService(battleService),
      currencyService(currencyService),
      sceneLoader(container) {
    for (const auto& entry : locationsDataInstaller.ScenesDictionary())
        allLocations.Add(entry.Key, entry.Value);
    currencyHandle_ = currencyService.OnCurrencyValueChange().Subscribe([this](CurrencyType type) {
        if (type == CurrencyType::Cups) UpdateAvailableLocations();
    });
    // Fills the cups table and the first rotation before the service starts listening for battles
    // to prepare.
    BuildLocationsCupsData();
    prepareHandle_ = battleService.OnBattlePrepare().Subscribe(
        [this](IBattleContext& context) { OnBattlePrepare(context); });
    sceneLoadedHandle_ = engine::SceneManager::sceneLoaded().Subscribe(
        [this](engine::Scene scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

// These three handlers capture this, so they must be gone before the service is. Completion
// callbacks of loads still running stay subscribed; they learn of the destruction through
// lifetime_.
LocationService::~LocationService() {
    currencyService.OnCurrencyValueChange().Unsubscribe(currencyHandle_);
    battleService.OnBattlePrepare().Unsubscribe(prepareHandle_);
    engine::SceneManager::sceneLoaded().Unsubscribe(sceneLoadedHandle_);
}

// ---- Arenas reached -----------------------------------------------------------

void LocationService::BuildLocationsCupsData() {
    locationsCupsData.clear();
    if (League::BattlePassSettings* season = battlePassSeasons.ActiveBattlePass()) {
        // Stage order decides, not the smaller number: if a stage needing 100 cups comes before
        // one needing 400 and both grant the same arena, 100 is stored.
        for (const auto& stage : season->Stages()) {
            const auto* reward = dynamic_cast<const League::LeagueReward*>(stage.get());
            if (!reward) continue;
            // The first stage that grants an arena sets its cups.
            for (LocationTypes location : reward->RewardLocations())
                if (locationsCupsData.count(location) == 0)
                    locationsCupsData[location] = reward->NeededScore();
        }
    }
    UpdateAvailableLocations();
}

void LocationService::UpdateAvailableLocations() {
    const float cups = currencyService.GetCurrencyValue(CurrencyType::Cups);
    const LeagueType::Type league = leagueProgress.GetLeagueTypeByCups(cups);
    // Within a league the rotation stays as it is, however the cups move.
    if (league == lastLeague) return;
    // Runs on promotion and demotion alike. An arena whose cups were reached in the middle of a
    // league joins the rotation here, at the next change of league.
    lastLeague = league;

    std::vector<LocationTypes> reached;
    reached.reserve(locationsCupsData.size());
    for (const auto& [location, neededCups] : locationsCupsData)
        if (static_cast<float>(neededCups) <= cups && HasSceneFile(location))
            reached.push_back(location);
    availableLocations = std::move(reached);
    RegenerateLocationsPool();
}

bool LocationService::HasSceneFile(LocationTypes type) {
    // Both outcomes are remembered, so a problem is logged once per arena, and a file added later
    // goes unnoticed by this service.
    if (auto known = sceneFileChecked_.find(type); known != sceneFileChecked_.end())
        return known->second;
    bool found = false;
    const LocationsData::SceneNames& names = locationsDataInstaller.SceneNamesDictionary();
    // An arena without a scene name was reported when the names were read.
    if (auto entry = names.find(type); entry != names.end()) {
        const std::string& sceneName = entry->second;
        // Tested before the name becomes part of a path, so a refused name never reaches the file
        // system.
        if (!engine::SceneLoader::IsSceneName(sceneName)) {
            engine::Debug::LogError(SafeStringFormat(
                "Arena {0}: scene name \"{1}\" is refused: a scene is named by its file name in "
                "the scenes folder; the arena is left out of the rotation",
                engine::EnumName(type), sceneName));
        } else {
            std::filesystem::path file;
            // With an error code the file test returns false instead of throwing, so a path that
            // cannot be examined counts as a missing file.
            std::error_code ec;
            found = engine::DataPath::Resolve("scenes/" + sceneName + ".json", file, "Scene") &&
                    std::filesystem::is_regular_file(file, ec);
            if (!found)
                engine::Debug::LogWarning(SafeStringFormat(
                    "Arena {0}: scenes/{1}.json is not in the data folder; the arena is left out "
                    "of the rotation",
                    engine::EnumName(type), sceneName));
        }
    }
    sceneFileChecked_[type] = found;
    return found;
}

bool LocationService::IsLevelOpened(LocationTypes type) const {
    return std::find(availableLocations.begin(), availableLocations.end(), type) !=
           availableLocations.end();
}

// ---- The queue ------------------------------------------------------------------

void LocationService::RegenerateLocationsPool() {
    std::vector<LocationTypes> remaining;
    for (LocationTypes location : availableLocations)
        if (location != lastLocationType) remaining.push_back(location);

    locationsPool.clear();
    locationsPool.reserve(availableLocations.size() + 1);
    // Draws without replacement: each pass moves one random arena from remaining to the pool, so
    // every other arena comes up once before the queue runs out.
    while (!remaining.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(remaining.size()));
        locationsPool.push_back(remaining[static_cast<size_t>(index)]);
        remaining.erase(remaining.begin() + index);
    }
    if (lastLocationType == LocationTypes::None) return;
    // The arena just played is never next, unless it is the only one.
    if (locationsPool.empty()) {
        locationsPool.push_back(lastLocationType);
        return;
    }
    // The upper bound of Range is exclusive, so the added 1 makes the very end a possible place.
    // With two other arenas queued the bound is 3 and the last position is 2, behind both.
    const int position =
        engine::Random::Range(LAST_LOCATION_MIN_STRIDE, static_cast<int>(locationsPool.size()) + 1);
    locationsPool.insert(locationsPool.begin() + position, lastLocationType);
}

// Looks at the head of the queue without taking it, refilling an empty queue first. Repeated calls
// give the same arena until RemoveLocationFromList runs or the queue is changed.
LocationTypes LocationService::CurrentLocationType() {
    if (locationsPool.empty()) RegenerateLocationsPool();
    if (locationsPool.empty()) {
        engine::Debug::LogError(
            "No arena is reached with the current cups: the arena queue is empty; check the "
            "battle pass and the arena table!");
        return LocationTypes::None;
    }
    return locationsPool[FIRST_INDEX];
}

void LocationService::RemoveLocationFromList() {
    if (!locationsPool.empty()) locationsPool.erase(locationsPool.begin() + FIRST_INDEX);
}

void LocationService::UnlockLocation(LocationTypes type) {
    if (lastLeague == LeagueType::Type::None || lastLeague == LeagueType::Type::Wooden) return;
    if (!HasSceneFile(type)) return;
    // Goes in ahead of the shuffled arenas, so CurrentLocationType gives it next. An entry for the
    // same arena further back is left in place.
    locationsPool.insert(locationsPool.begin() + FIRST_INDEX, type);
}

// ---- Loading --------------------------------------------------------------------

void LocationService::OnBattlePrepare(IBattleContext& context) {
    auto* battleContext = dynamic_cast<BattleContext*>(&context);
    if (!battleContext) {
        engine::Debug::LogError("The arena service prepares battles of a BattleContext only");
        return;
    }
    LocationTypes arena = battleContext->LocationType();
    bool loaded = false;
    // A tutorial battle overrides whatever arena the context names. Otherwise a named arena is
    // loaded by force, past the opened check, and None takes the next one from the queue.
    if (battleContext->BattleType() == BattleType::Tutorial) {
        arena = LocationTypes::TutorialRoom;
        loaded = LoadTutorialLocation();
    } else if (arena != LocationTypes::None) {
        loaded = TryLoadLocationByType(arena, true);
    } else {
        // Passed by reference: the choice comes back in arena, so a failure below can name it.
        loaded = LoadNextLocation(arena);
    }
    if (!loaded) {
        FailBattleSetUp(arena);
        return;
    }
    // Kept with the load because a failure may show up after this method has returned, and the
    // message then still has to name the arena.
    if (heldLoad_) heldLoad_->arena = arena;
}

void LocationService::FailBattleSetUp(LocationTypes arena) {
    const std::string reason = SafeStringFormat(
        "Battle set-up failed: the scene of arena {0} was not loaded, so the battle cannot begin",
        engine::EnumName(arena));
    engine::Debug::LogError(reason);
    battleService.AbandonBattlePreparation(reason);
}

void LocationService::OnArenaLoadFinished(const ArenaLoad& load) {
    // Ignores loads that were replaced or given up, and loads whose scene arrived. What remains is
    // the wanted load ending without a scene.
    if (&load != heldLoad_.get() || load.scene.IsValid()) return;
    // The completion callback holds its own shared pointer to the load, so load.arena can still be
    // read after this reset.
    heldLoad_.reset();
    lastLoadedSceneName.clear();
    FailBattleSetUp(load.arena);
}

bool LocationService::TryLoadLocationByType(LocationTypes type, bool forceLoad) {
    // The old scene goes first, even if the new arena is then refused.
    UnloadScene();
    if (type != LocationTypes::TutorialRoom && !IsLevelOpened(type) && !forceLoad) {
        engine::Debug::LogError(
            SafeStringFormat("Level {0} is locked. Cancel to load!", engine::EnumName(type)));
        return false;
    }
    std::string sceneName;
    // A missing scene is not replaced by another arena's: the battle names this one.
    if (!locationsDataInstaller.TryGetSceneBySceneType(type, sceneName)) return false;
    // Set before the load starts, because OnSceneLoaded announces this value when the scene comes
    // in.
    lastLocationType = type;
    return LoadSceneAdditive(sceneName);
}

bool LocationService::LoadNextLocation(LocationTypes& next) {
    UnloadScene();
    next = CurrentLocationType();
    if (next == LocationTypes::None) return false;
    // Taken out before the load is tried, so a failed arena does not stay at the head and block
    // the queue.
    RemoveLocationFromList();
    lastLocationType = next;
    return TryLoadLocationByType(next, false);
}

bool LocationService::LoadTutorialLocation() {
    UnloadScene();
    // A tutorial does not count as an arena played, so the next shuffle has no last arena to hold
    // back.
    lastLocationType = LocationTypes::None;
    std::string sceneName;
    if (!locationsDataInstaller.TryGetSceneBySceneType(LocationTypes::TutorialRoom, sceneName))
        return false;
    return LoadSceneAdditive(sceneName);
}

bool LocationService::LoadSceneAdditive(const std::string& sceneName) {
    auto operation = sceneLoader.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive,
                                                engine::LoadSceneRelationship::Child);
    if (!operation) return false;
    auto load = std::make_shared<ArenaLoad>();
    load->sceneName = sceneName;
    // An unload asked for while the scene was still loading happens once it is in.
    operation->completed.Subscribe(
        [load, service = std::weak_ptr<int>(lifetime_), this](const engine::AsyncOperation&) {
            load->done = true;
            // The scene may never have come in, so the flag alone is not enough to unload it.
            if (load->unloadWhenLoaded && load->scene.isLoaded())
                engine::SceneManager::UnloadSceneAsync(load->scene);
            // The callback can outlive the service. Up to this test it touches only the shared
            // load record; this may be used only while lifetime_ exists.
            if (!service.expired()) OnArenaLoadFinished(*load);
        });
    // Finished records are pruned here, when a new load begins.
    std::erase_if(loads_, [](const std::shared_ptr<ArenaLoad>& l) { return l->done; });
    loads_.push_back(load);
    heldLoad_ = load;
    lastLoadedSceneName = sceneName;
    return true;
}

void LocationService::OnSceneLoaded(const engine::Scene& scene) {
    // Loads finish in the order they were asked for: the oldest open one is it.
    for (const auto& load : loads_) {
        // Names can repeat when an arena is reloaded before its first load ends. With two open
        // loads of one scene, the first event fills the older record; that record then has a valid
        // scene and is skipped, so the second event fills the newer.
        if (load->done || load->scene.IsValid() || load->sceneName != scene.name()) continue;
        load->scene = scene;
        // A replaced load still gets its scene recorded, so that its callback can unload it, but
        // only the held one is announced.
        if (load == heldLoad_) onLocationLoaded.Invoke(lastLocationType);
        return;
    }
}

void LocationService::UnloadScene() {
    if (lastLoadedSceneName.empty()) return;
    if (heldLoad_) {
        // A scene still on its way in cannot be unloaded yet, so the request is left on the
        // record. loads_ keeps that record after heldLoad_ lets go, which lets OnSceneLoaded match
        // it.
        if (!heldLoad_->done)
            heldLoad_->unloadWhenLoaded = true;
        else if (heldLoad_->scene.isLoaded())
            engine::SceneManager::UnloadSceneAsync(heldLoad_->scene);
        heldLoad_.reset();
    }
    // An empty name means nothing is held, so a second call returns at once; LoadNextLocation
    // relies on this, since TryLoadLocationByType unloads again.
    lastLoadedSceneName.clear();
}

}  // namespace Brawnex::Locations
