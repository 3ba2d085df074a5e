// The battle reports: "time_fight_N"/"played_Ns" at the battle clock's
// thresholds in the first five non-tutorial battles (one threshold a frame,
// none while paused), and the gameplay controller's "playfights" count, its
// "map_rating" pair and the once-only "Test1"/"Test2".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsTypes.h"
#include "analytics/controllers/BattleAnalyticsController.h"
#include "analytics/controllers/GameplayAnalyticsController.h"
#include "engine/core/GameObject.h"
#include "services/battle/BattleContext.h"
#include "services/battle/StatisticsService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/analytics/AnalyticsStubs.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/support/services/BattleFakes.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "tests/support/services/SaveFixture.h"
#include "services/save/PreferenceManager.h"

namespace Brawnex::Services::Analytics {
namespace {

/// Every event as "name value" (pairs as "name key=value").
class RecordingAnalytics final : public test::AnalyticsServiceStub {
public:
    // The mask is dropped in these overloads, so the tests in this group check names and values
    // but not which providers are addressed.
    void SendEvent(Mask, const std::string& name) override { events.push_back(name); }
    void SendEvent(Mask, const std::string& name, const std::string& value) override {
        events.push_back(name + " " + value);
    }
    void SendEvent(Mask, const std::string& name, const Pairs& pairs) override {
        std::string line = name;
        // Only string values can be written: std::get throws std::bad_variant_access for another
        // alternative, and the test fails.
        for (const auto& [key, value] : pairs)
            line += " " + key + "=" + std::get<std::string>(value);
        events.push_back(line);
    }
    std::vector<std::string> events;
};

/// A battle that runs or pauses as the test says.
class SteppedBattle final : public Characters::test::NullBattleService {
public:
    bool IsBattle() const override { return running; }
    bool IsBattlePaused() const override { return paused; }
    bool running = false;
    bool paused = false;
};

class BattleAnalyticsTest : public engine::test::EngineFixture {
protected:
    // Runs before the test body, so the types are registered by the time a controller is added as
    // a component.
    BattleAnalyticsTest() { RegisterAnalyticsTypes(); }

    // Wires the controller up completely before the first frame, because that frame starts it. The
    // fakes it receives are members of the fixture, so they stay alive through the frames a test
    // runs.
    BattleAnalyticsController& MakeBattleController() {
        statistics.Construct(prefs, battle);
        auto* c = engine::GameObject::Create("Battle")->AddComponent<BattleAnalyticsController>();
        c->Construct(prefs);
        c->ConstructBattle(battle, statistics);
        c->SetupService(analytics);
        RunFrames(1);  // started
        return *c;
    }
    /// Readies a battle after `finished` battles and runs it for `seconds`
    /// of battle time, frame by frame.
    void PlayBattle(int finished, float seconds, BattleType type = BattleType::Offline) {
        StatisticsData data;
        // The two always add up to `finished`, odd numbers included: 5 becomes 2 wins and 3
        // losses. The reported number is one higher, so 0 finished battles give "time_fight_1" and
        // 4 give "time_fight_5".
        data.totalWins = finished / 2;
        data.totalLoses = finished - finished / 2;
        statistics.SetStatisticsData(data);
        BattleContext context;
        context.SetBattleType(type);
        battle.running = true;
        // The statistics are already in place when the controller hears of the battle. The clock
        // goes back to 0 afterwards and before the first frame, so the time left from an earlier
        // battle does not reach an update.
        battle.OnBattleReady().Invoke(context);
        statistics.SetBattleTime(0.0f);
        for (float t = 0.0f; t < seconds; t += kFrame) {
            // The clock is set ahead of the frame so that the update sees this time. The last
            // value stays below `seconds`: 35 passes 10, 20 and 30 but not 40.
            statistics.SetBattleTime(t);
            RunFrames(1);
        }
        battle.running = false;
    }

    Tests::FakePreferenceManager prefs;
    SteppedBattle battle;
    StatisticsService statistics;
    RecordingAnalytics analytics;
};

TEST_F(BattleAnalyticsTest, TheFirstFiveBattlesReportTheirSecondsAndTheSixthNothing) {
    MakeBattleController();
    PlayBattle(0, 35.0f);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"time_fight_1 played_10sec",
                                                          "time_fight_1 played_20sec",
                                                          "time_fight_1 played_30sec"}));
    analytics.events.clear();
    // The same controller already got to 30 s in the battle before. A single event at 10 s shows
    // that a newly readied battle starts the thresholds over.
    PlayBattle(4, 12.0f);
    EXPECT_EQ(analytics.events, std::vector<std::string>{"time_fight_5 played_10sec"});
    analytics.events.clear();
    PlayBattle(5, 60.0f);
    EXPECT_TRUE(analytics.events.empty()) << "the sixth battle";
}

TEST_F(BattleAnalyticsTest, ATutorialOrPausedBattleSendsNothingAndTheNextStartsAgainAtTen) {
    BattleAnalyticsController& c = MakeBattleController();
    // At 25 s an ordinary battle would have reported 10 and 20, so the silence comes from the
    // battle type.
    PlayBattle(0, 25.0f, BattleType::Tutorial);
    EXPECT_TRUE(analytics.events.empty());

    BattleContext context;
    // PlayBattle is not used here, since the clock has to jump while the battle is paused. The
    // statistics still hold 0 finished battles from the call above, hence "time_fight_1" again.
    battle.OnBattleReady().Invoke(context);
    battle.running = true;
    battle.paused = true;
    // Well past 10, 20, 30 and 40 at once. The paused frames must neither send these thresholds
    // nor use them up, because they are all expected later.
    statistics.SetBattleTime(45.0f);
    RunFrames(5);
    EXPECT_TRUE(analytics.events.empty()) << "paused";
    battle.paused = false;
    // One threshold a frame, from 10 s again.
    c.SendBattleTimeMessage();
    EXPECT_EQ(analytics.events, std::vector<std::string>{"time_fight_1 played_10sec"});
    // The direct call took only the 10 s threshold although the clock stood at 45. These three
    // frames take 20, 30 and 40, one each, which makes four events.
    RunFrames(3);
    EXPECT_EQ(analytics.events.size(), 4u);
    EXPECT_EQ(analytics.events.back(), "time_fight_1 played_40sec");
}

// Built on the save fixture because these tests span two runs: what one controller saves has to be
// there for the next.
class GameplayAnalyticsTest : public test::SaveFixture {
protected:
    GameplayAnalyticsTest() { RegisterAnalyticsTypes(); }

    /// A run's controller on a preference manager freshly read from the store.
    GameplayAnalyticsController& Start() {
        // Start may be called more than once in a test, while `locations` lives as long as the
        // fixture, so the entry is added only the first time.
        if (!locations.all.ContainsKey(LocationTypes::Factory)) {
            LocationData factory;
            factory.mapKey = "factory";
            locations.all.Add(LocationTypes::Factory, factory);
        }
        // A new manager for each start, so the new controller sees what was stored and not what an
        // older manager holds in memory.
        PreferenceManager& prefs = MakeManager();
        auto* c = engine::GameObject::Create("Gameplay")->AddComponent<GameplayAnalyticsController>();
        c->Construct(prefs);
        c->ConstructGameplay(locations);
        c->SetupService(analytics);
        // The first frame starts the controller, and that is when "Test1" and "Test2" go out in a
        // first run.
        RunFrames(1);
        return *c;
    }
    test::FakeLocations locations;
    RecordingAnalytics analytics;
};

TEST_F(GameplayAnalyticsTest, TheTestEventsGoOnceAndEachBattleAndRatingIsReported) {
    GameplayAnalyticsController& first = Start();
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Test1", "Test2"}));
    first.SendEventBeginBattle();
    first.SendEventBeginBattle();
    EXPECT_EQ(analytics.events.back(), "playfights fights_2");
    // The pair's key is the location's mapKey, "factory", and the flag picks the value: true gives
    // "like", false "dislike".
    first.SendEventRateMap(LocationTypes::Factory, true);
    first.SendEventRateMap(LocationTypes::Factory, false);
    EXPECT_EQ(analytics.events[analytics.events.size() - 2], "map_rating factory=like");
    EXPECT_EQ(analytics.events.back(), "map_rating factory=dislike");
    // An arena without an entry in the table: nothing.
    const size_t sent = analytics.events.size();
    // The table holds only Factory, so there is no mapKey to report for Swamp and the event count
    // must stay as it was.
    first.SendEventRateMap(LocationTypes::Swamp, true);
    EXPECT_EQ(analytics.events.size(), sent);

    // The next run: no test events, and the count goes on from the rated one.
    analytics.events.clear();
    GameplayAnalyticsController& second = Start();
    EXPECT_TRUE(analytics.events.empty());
    // The first run counted two battles, and this controller and its manager are new, so the 3
    // shows that the count was read back from the store.
    second.SendEventBeginBattle();
    EXPECT_EQ(analytics.events.back(), "playfights fights_3");
}

}  // namespace
}  // namespace Brawnex::Services::Analytics
