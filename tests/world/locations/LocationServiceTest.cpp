// The arena service: arenas reached by cups and recomputed only on a league
// change, the queue that never puts the arena just played first, the battle
// preparation's three roads, the additive load and unload of the arena
// scene, and the arena table's faults.

#include "world/locations/LocationService.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/di/SceneContext.h"
#include "tests/world/locations/LocationTestSupport.h"

namespace Brawnex::Locations::test {
namespace {

using L = LocationTypes;
using Arenas = std::vector<LocationTypes>;

// Takes the list by value, so sorting works on a copy and the service's own queue keeps its order.
// Used where a test cares which arenas are in the pool but not in what order.
Arenas Sorted(Arenas arenas) {
    std::sort(arenas.begin(), arenas.end());
    return arenas;
}

// The tests below lean on three leagues: 0 to 40 cups count as Wooden, 60 to 149 as Steel and 150
// upwards as Bronze. An arena's own cups and the league bounds are separate: Laboratory is granted
// at 30, inside Wooden, yet only shows up once Steel is reached.
class LocationServiceTest : public LocationFixture {
protected:
    LocationServiceTest() {
        Stage(0, {L::Factory});
        Stage(30, {L::Laboratory});
        // Laboratory is granted a second time on purpose: its cups must stay at the 30 of the
        // earlier stage and it must be listed once.
        Stage(150, {L::Rooftop, L::Laboratory});
    }
};

TEST_F(LocationServiceTest, ArenasFollowTheCupsOnlyWhenTheLeagueChanges) {
    struct Step {
        float cups;
        Arenas available;
        const char* why;
    };
    SetCups(0);
    LocationService& service = Service();
    // The steps share one service and their order matters: each result depends on the league the
    // step before left behind. At 40 cups Laboratory is missing only because the move from 0
    // stayed within Wooden.
    for (const Step& step : {
             Step{0, {L::Factory}, "the lowest league: only the arena at 0 cups"},
             Step{40, {L::Factory}, "within Wooden: Laboratory's 30 cups passed, no change"},
             Step{60, {L::Factory, L::Laboratory}, "Steel: recomputed"},
             Step{149, {L::Factory, L::Laboratory}, "within Steel"},
             Step{150, {L::Factory, L::Laboratory, L::Rooftop}, "Bronze"},
             Step{20, {L::Factory}, "back to Wooden: the list shrinks"},
         }) {
        SetCups(step.cups);
        // The unlocked list is compared in its exact order, the pool only by its contents.
        EXPECT_EQ(service.UnlockedLocations(), step.available) << step.why;
        EXPECT_EQ(Sorted(service.LocationsPool()), Sorted(step.available)) << step.why;
    }
    // The first stage that grants an arena sets its cups.
    EXPECT_EQ(service.LocationsCupsData().at(L::Laboratory), 30);
    // Checked with the 20 cups of the last step, so Rooftop, open at 150, has been closed again.
    EXPECT_TRUE(service.IsLevelOpened(L::Factory));
    EXPECT_FALSE(service.IsLevelOpened(L::Rooftop));
    EXPECT_EQ(service.AllLocations().Count(), 4);
}

// At 10 cups the unlock leaves the pool as it was. At 60 the pool holds Factory and Laboratory, so
// the same call makes it three with Rooftop at the head, and removing the head leaves two.
TEST_F(LocationServiceTest, UnlockingPutsTheArenaFirstExceptInTheLowestLeague) {
    SetCups(10);
    LocationService& service = Service();
    service.UnlockLocation(L::Rooftop);
    EXPECT_EQ(service.LocationsPool(), (Arenas{L::Factory}));
    SetCups(60);
    service.UnlockLocation(L::Rooftop);
    EXPECT_EQ(service.CurrentLocationType(), L::Rooftop);
    EXPECT_EQ(service.LocationsPool().size(), 3u);
    service.RemoveLocationFromList();
    EXPECT_EQ(service.LocationsPool().size(), 2u);
}

TEST_F(LocationServiceTest, TheArenaJustPlayedIsNeverNext) {
    SetCups(200);
    LocationService& service = Service();
    // Counts at which of the three places the arena just played turns up after each rebuild.
    int positions[3] = {};
    for (int round = 0; round < 60; ++round) {
        // The match search's road: the queue's head, named by the context.
        const L played = service.CurrentLocationType();
        // The head is taken out before the battle begins, so the pool is one short until the
        // rebuild below brings it back to three.
        service.RemoveLocationFromList();
        Begin(played);
        EXPECT_EQ(service.LastLocationType(), played);
        // Both calls are needed. Setting 200 again would stay within Bronze and rebuild nothing;
        // dropping to 100 first changes the league twice, and the second change brings all three
        // arenas back.
        SetCups(100);  // Steel, then Bronze again: a rebuild each time
        SetCups(200);
        const auto& pool = service.LocationsPool();
        ASSERT_EQ(pool.size(), 3u);
        const auto at = std::find(pool.begin(), pool.end(), played) - pool.begin();
        EXPECT_NE(at, 0) << "round " << round;
        ++positions[at];
    }
    EXPECT_EQ(positions[0], 0);
    // Both remaining places must occur over the rounds: the arena just played is kept off the
    // head, not pinned to one fixed place behind it.
    EXPECT_GT(positions[1], 0);
    EXPECT_GT(positions[2], 0);
}

TEST_F(LocationServiceTest, TheOnlyArenaReachedStaysInTheQueueAfterItIsPlayed) {
    SetCups(0);
    LocationService& service = Service();
    Begin(L::None);  // the queue road: Factory, the only one
    RunFrames(5);
    EXPECT_EQ(service.LastLocationType(), L::Factory);
    // Must be checked before the next line: asking for the current arena refills an empty queue,
    // here with Factory again although it was just played.
    EXPECT_TRUE(service.LocationsPool().empty());
    EXPECT_EQ(service.CurrentLocationType(), L::Factory);
    EXPECT_EQ(service.LocationsPool(), (Arenas{L::Factory}));
    Begin(L::None);
    RunFrames(5);
    // The second battle began without an unload in between, yet there is a single set of roots:
    // the earlier copy of the scene was replaced, not stacked.
    EXPECT_EQ(ArenaRoots(), (std::vector<std::string>{"LocationTestArenaA/SceneContext",
                                                      "LocationTestArenaA/ArenaA"}));
    EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(LocationServiceTest, ALockedArenaLoadsOnlyWhenForced) {
    SetCups(0);
    LocationService& service = Service();
    // The second argument is the force flag; without it an arena not yet reached is refused and
    // the last arena stays unset.
    EXPECT_FALSE(service.TryLoadLocationByType(L::Rooftop, false));
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "Level Rooftop is locked. Cancel to load!"));
    EXPECT_EQ(service.LastLocationType(), L::None);

    // The context names it: a forced load, and the arena joins the queue.
    Begin(L::Rooftop);
    RunFrames(5);
    EXPECT_EQ(service.LastLocationType(), L::Rooftop);
    EXPECT_EQ(ArenaRoots(), (std::vector<std::string>{"LocationTestArenaC/SceneContext",
                                                      "LocationTestArenaC/ArenaC"}));
    // Leaving Wooden rebuilds the pool: Factory and Laboratory by cups, plus the Rooftop the
    // forced load added, makes three. Rooftop was just played, so it may not lead.
    SetCups(60);
    EXPECT_EQ(service.LocationsPool().size(), 3u);
    EXPECT_NE(service.LocationsPool()[0], L::Rooftop);

    // Reaching the head on the queue road, it is refused, with the old arena unloaded.
    log().Clear();
    service.RemoveLocationFromList();
    // Rooftop stands second or third. With Factory, Rooftop, Laboratory one removal brings it to
    // the head; with Factory, Laboratory, Rooftop it takes two.
    if (service.CurrentLocationType() != L::Rooftop) service.RemoveLocationFromList();
    ASSERT_EQ(service.CurrentLocationType(), L::Rooftop);
    Begin(L::None);
    RunFrames(5);
    // The same message was logged at the start of the test; the log was cleared since, so this one
    // comes from the queue road.
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "Level Rooftop is locked. Cancel to load!"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Battle set-up failed: the scene of arena Rooftop was not loaded, "
                               "so the battle cannot begin"));
    EXPECT_EQ(ArenaRoots(), std::vector<std::string>{});
}

TEST_F(LocationServiceTest, TheTutorialLoadsItsRoomAndPutsNoArenaBack) {
    SetCups(0);
    LocationService& service = Service();
    int loaded = 0;
    // The tutorial room reports itself as None, not as the Rooftop the context names.
    service.OnLocationLoaded().Subscribe([&](L type) {
        EXPECT_EQ(type, L::None);
        ++loaded;
    });
    Begin(L::Rooftop, BattleType::Tutorial);
    RunFrames(5);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(service.LastLocationType(), L::None);
    EXPECT_EQ(ArenaRoots(), (std::vector<std::string>{"LocationTestTutorial/SceneContext",
                                                      "LocationTestTutorial/Tutorial"}));
    SetCups(60);
    // A named arena joins the queue in an ordinary battle; here the rebuild at Steel shows Rooftop
    // did not.
    EXPECT_EQ(Sorted(service.LocationsPool()), (Arenas{L::Factory, L::Laboratory}));
}

TEST_F(LocationServiceTest, TheArenaSceneLoadsUnderTheGameContainerAndUnloadsWithoutATrace) {
    container_->Bind<std::string>().FromInstance(std::string("game"));
    SetCups(0);
    LocationService& service = Service();
    std::vector<L> loaded;
    service.OnLocationLoaded().Subscribe([&](L type) { loaded.push_back(type); });
    // Both counts are taken before the load, as the baseline the unload has to return to.
    const int gameRoots = game_.rootCount();
    const int scenes = engine::SceneManager::sceneCount();

    Begin(L::Factory);
    EXPECT_TRUE(loaded.empty());  // additive and asynchronous
    RunFrames(5);
    EXPECT_EQ(loaded, (std::vector<L>{L::Factory}));
    engine::SceneContext* context = engine::SceneContext::FindByName("LocationTestArenaA");
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->Container()->Parent(), container_.get());
    EXPECT_EQ(engine::SceneManager::sceneCount(), scenes + 1);

    service.UnloadScene();
    service.UnloadScene();  // nothing held: asks for nothing
    RunFrames(3);
    EXPECT_EQ(ArenaRoots(), std::vector<std::string>{});
    EXPECT_EQ(engine::SceneManager::sceneCount(), scenes);
    EXPECT_EQ(game_.rootCount(), gameRoots);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(LocationServiceTest, AnUnloadAskedForWhileLoadingTakesTheArenaAwayOnceItIsIn) {
    SetCups(60);
    LocationService& service = Service();
    Begin(L::Factory);
    RunFrames(1);
    service.UnloadScene();  // the results leave before the arena is in
    Begin(L::Laboratory);   // and the next battle starts at once
    RunFrames(10);
    // Only the second arena is left: Factory, still loading when its unload was asked for, neither
    // stays nor takes Laboratory away with it.
    EXPECT_EQ(ArenaRoots(), (std::vector<std::string>{"LocationTestArenaB/SceneContext",
                                                      "LocationTestArenaB/ArenaB"}));
    service.UnloadScene();
    RunFrames(2);
    EXPECT_EQ(ArenaRoots(), std::vector<std::string>{});
    EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(LocationServiceTest, ArenasWithoutAUsableSceneNeverEnterTheRotation) {
    Arena(L::Laboratory, "");                 // no scene name
    Arena(L::Rooftop, "../scenes/Escape");    // outside the scenes folder
    Arena(L::Trucks, "LocationTestMissing");  // no such file yet
    Stage(150, {L::Trucks});
    SetCups(200);
    LocationService& service = Service();
    // Bronze would grant all four arenas; the three without a usable scene drop out and Factory
    // remains.
    EXPECT_EQ(service.UnlockedLocations(), (Arenas{L::Factory}));
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "We have a problem with scene by type Laboratory"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Arena Rooftop: scene name \"../scenes/Escape\" is refused: a scene "
                               "is named by its file name in the scenes folder; the arena is left "
                               "out of the rotation"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "Arena Trucks: scenes/LocationTestMissing.json is not in the data "
                               "folder; the arena is left out of the rotation"));
    // Outside the lowest league an unlock normally puts the arena at the head, but one without a
    // scene file is kept out here too.
    service.UnlockLocation(L::Trucks);
    EXPECT_EQ(service.LocationsPool(), (Arenas{L::Factory}));

    // A battle that names one fails its set-up plainly: no other arena is
    // loaded, and the battle is abandoned with the reason.
    std::vector<std::string> failures;
    battle_->OnBattlePrepareFailed().Subscribe(
        [&](const std::string& reason) { failures.push_back(reason); });
    log().Clear();
    Begin(L::Laboratory);
    const std::string failed =
        "Battle set-up failed: the scene of arena Laboratory was not loaded, so the battle cannot "
        "begin";
    // No frame has run since the battle began: with no scene to load, the failure is reported at
    // once.
    EXPECT_EQ(failures, std::vector<std::string>{failed});
    EXPECT_FALSE(battle_->IsBattlePreparation());
    EXPECT_EQ(battle_->BattleContext(), nullptr);
    RunFrames(5);
    // The whole error list is compared, in order. The first message speaks of a random scene, but
    // none is loaded, as the roots below show.
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Can't find needed scene with type Laboratory. Load random scene!", failed}));
    EXPECT_EQ(ArenaRoots(), std::vector<std::string>{});
}

TEST_F(LocationServiceTest, AnArenaSceneThatFailsToLoadAbandonsTheBattle) {
    // The file exists, so the arena passes the check that stops a missing one, and the failure
    // only comes from the load itself, some frames later.
    Arena(L::Trucks, "LocationTestBroken");  // there, but not a scene
    SetCups(0);
    LocationService& service = Service();
    std::vector<std::string> failures;
    battle_->OnBattlePrepareFailed().Subscribe(
        [&](const std::string& reason) { failures.push_back(reason); });
    Begin(L::Trucks);
    EXPECT_TRUE(battle_->IsBattlePreparation());  // the load is under way
    RunFrames(5);
    EXPECT_EQ(failures, std::vector<std::string>{"Battle set-up failed: the scene of arena Trucks "
                                                 "was not loaded, so the battle cannot begin"});
    EXPECT_FALSE(battle_->IsBattlePreparation());
    EXPECT_EQ(battle_->BattleContext(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, failures[0]));

    // The next battle loads its arena as usual; nothing of the failed one is left.
    log().Clear();
    Begin(L::Factory);
    RunFrames(5);
    EXPECT_EQ(service.LastLocationType(), L::Factory);
    EXPECT_EQ(ArenaRoots(), (std::vector<std::string>{"LocationTestArenaA/SceneContext",
                                                      "LocationTestArenaA/ArenaA"}));
    EXPECT_TRUE(battle_->IsBattlePreparation());
    // Still the one failure from before: the subscription is live through the second battle, which
    // adds none.
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(LocationServiceTest, SceneTableLookups) {
    Arena(L::Laboratory, "");
    std::string scene;
    EXPECT_FALSE(table_.TryGetSceneBySceneType(L::None, scene));
    EXPECT_EQ(scene, "");
    EXPECT_TRUE(table_.TryGetSceneBySceneType(L::Rooftop, scene));
    EXPECT_EQ(scene, "LocationTestArenaC");
    // The substitute is the first configured scene; the call still fails.
    EXPECT_FALSE(table_.TryGetSceneBySceneType(L::Laboratory, scene));
    EXPECT_EQ(scene, "LocationTestArenaA");
    EXPECT_EQ(table_.GetTutorialScene(), "LocationTestTutorial");
    EXPECT_EQ(table_.ScenesCount(), 15);
    L drawn = L::None;
    // Repeated draws, since one could miss a bad entry by luck: neither None nor Laboratory, whose
    // scene name is blank, may come up.
    for (int i = 0; i < 20; ++i) {
        EXPECT_NE(table_.GetRandomScene(drawn), "");
        EXPECT_TRUE(drawn != L::None && drawn != L::Laboratory);
    }
    // An empty table gives nothing rather than drawing for ever.
    LocationsDataInstaller::LocationsData empty;
    EXPECT_EQ(empty.GetRandomScene(drawn), "");
    // The loop left a real arena in this variable, so None shows that the failed draw resets it.
    EXPECT_EQ(drawn, L::None);
}

}  // namespace
}  // namespace Brawnex::Locations::test
