// The headless match: the shipped game scene, a battle in a shipped arena,
// the player's fighter thinking as a computer fighter does, the AI's worker
// tasks on. A seeded match gives the same end state every time; options the
// data cannot serve are refused before anything runs.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <typeinfo>

#include "ai/AiCharacterBaseLogicComponent.h"
#include "ai/robot_teacher/RobotTeacherControl.h"
#include "ai/shark/SharkControl.h"
#include "app/GameStart.h"
#include "app/MatchRun.h"
#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/jobs/TaskGroup.h"
#include "engine/jobs/WorkerPool.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "services/battle/IBattleService.h"
#include "tests/support/TestData.h"
#include "tests/support/GameErrors.h"

namespace Brawnex::App {
namespace {

using Characters::CharacterType;

/// A fresh engine, store and bootstrap per match, as `brawler --match` has.
class MatchRunTest : public ::testing::Test {
protected:
    MatchRunTest() : savedRoot_(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(engine::test::DataDir());
    }
    ~MatchRunTest() override {
        match_.reset();
        engine_.reset();
        engine::PlayerPrefs::UseStore(nullptr);
        engine::DataPath::SetRoot(savedRoot_);
    }

    MatchRun& NewMatch() {
        match_.reset();
        engine_.reset();
        engine::PlayerPrefs::UseStore(nullptr);
        engine_ = std::make_unique<engine::Engine>();
        Bootstrap();
        match_ = std::make_unique<MatchRun>();
        return *match_;
    }
    IBattleService& Battle() {
        return *engine::SceneContext::FindByName(kGameScene)
                    ->Container()
                    ->Resolve<IBattleService>();
    }

    /// Runs a seeded match for `seconds` of game time and returns its state.
    MatchResult Play(unsigned seed, float seconds, const std::string& arena = "Factory") {
        MatchRun& match = NewMatch();
        MatchOptions options;
        options.arena = arena;
        options.seed = seed;
        options.gameTimeLimit = seconds;
        std::string error;
        EXPECT_TRUE(match.Start(options, error)) << error;
        match.RunToEnd();
        return match.Result();
    }

    engine::ScopedLogCapture capture_;
    std::filesystem::path savedRoot_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<MatchRun> match_;
};

TEST_F(MatchRunTest, TheBattleBeginsWithThePlayersFighterUnderABrain) {
    MatchRun& match = NewMatch();
    MatchOptions options;
    options.arena = "Laboratory";
    options.fighters = 4;
    std::string error;
    ASSERT_TRUE(match.Start(options, error)) << error;
    EXPECT_EQ(match.FighterCount(), 4);
    ASSERT_TRUE(Battle().IsBattle());
    Characters::ICharacterEntity* player = Battle().PlayerFighter();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CharacterType(), CharacterType::Player);
    ASSERT_NE(player->CharacterBaseLogicComponent(), nullptr);
    EXPECT_EQ(typeid(*player->CharacterBaseLogicComponent()),
              typeid(Characters::AiCharacterBaseLogicComponent));
    EXPECT_EQ(Battle().OtherFighters().size(), 3u);
    for (const auto& line : ::engine::test::GameErrors(capture_.sink())) ADD_FAILURE() << line;

    // Without an end the game-time limit stops it, and the result says so.
    options.gameTimeLimit = 1.0f;
    MatchRun& bounded = NewMatch();
    ASSERT_TRUE(bounded.Start(options, error)) << error;
    bounded.RunToEnd();
    const MatchResult result = bounded.Result();
    EXPECT_FALSE(result.ended);
    EXPECT_NEAR(result.gameTime, 1.0f, 0.03f);
    EXPECT_EQ(result.Winner(), -1);
    EXPECT_NE(FormatMatchResult(result, 1).find("no winner"), std::string::npos);
    ASSERT_EQ(result.fighters.size(), 4u);
    EXPECT_EQ(result.fighters[0].type, CharacterType::Player);
}

// The run stops in the frame the battle service ends the battle, and reports
// that end; the fighters' state is the one at the end.
TEST_F(MatchRunTest, TheRunStopsAtTheBattlesEnd) {
    MatchRun& match = NewMatch();
    MatchOptions options;
    options.arena = "Rooftop";
    options.fighters = 2;
    std::string error;
    ASSERT_TRUE(match.Start(options, error)) << error;
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(match.Step());
    Battle().EndBattle(BattleResult::Defeat, BattleEndReason::ConnectionLost);
    const MatchResult atEnd = match.Result();
    EXPECT_FALSE(match.Step());
    match.RunToEnd();
    const MatchResult result = match.Result();
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.result, BattleResult::Defeat);
    EXPECT_EQ(result.reason, BattleEndReason::ConnectionLost);
    EXPECT_EQ(result.hash, atEnd.hash);
    EXPECT_NEAR(result.gameTime, 10 * kMatchFrameTime, 1e-4f);
    EXPECT_NE(FormatMatchResult(result, 1).find("Rooftop, seed 1, 2 fighters: Defeat"),
              std::string::npos);
}

// A loaded machine: before every frame each worker of the pool is kept busy
// for a while, so the brains' tasks start late, after the main thread would
// have moved on to the simulation and the frame. The battle is the same.
TEST_F(MatchRunTest, ASeededMatchPlaysTheSameWhenTheWorkersStartLate) {
    auto play = [&](bool busyWorkers) {
        MatchRun& match = NewMatch();
        MatchOptions options;
        options.arena = "Factory";
        options.seed = 1;
        options.gameTimeLimit = 12.0f;
        std::string error;
        EXPECT_TRUE(match.Start(options, error)) << error;
        engine::TaskGroup busy;
        const unsigned workers = engine::WorkerPool::Shared()->threadCount();
        do {
            if (!busyWorkers) continue;
            for (unsigned i = 0; i < workers; ++i)
                busy.Run([] { std::this_thread::sleep_for(std::chrono::milliseconds(8)); });
        } while (match.Step());
        busy.WaitAll();
        return match.Result();
    };
    const MatchResult free = play(false);
    const MatchResult loaded = play(true);
    EXPECT_EQ(loaded.hash, free.hash);
    ASSERT_EQ(loaded.fighters.size(), free.fighters.size());
    for (size_t i = 0; i < free.fighters.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded.fighters[i].position, free.fighters[i].position);
        EXPECT_EQ(loaded.fighters[i].health, free.fighters[i].health);
    }
    for (const auto& line : ::engine::test::GameErrors(capture_.sink())) ADD_FAILURE() << line;
}

struct SeededSlice {
    const char* arena;
    unsigned seed;
    float seconds;
};

class MatchRunSeeds : public MatchRunTest, public ::testing::WithParamInterface<SeededSlice> {};

// The same seed three times, each in a fresh engine, with the brains' tasks
// on a pool of several workers, finishing in whatever order they do: the same
// end state, to the hash's precision and beyond.
TEST_P(MatchRunSeeds, ASeededMatchEndsTheSameOnEveryRun) {
    const SeededSlice c = GetParam();
    const MatchResult first = Play(c.seed, c.seconds, c.arena);
    ASSERT_GE(engine::WorkerPool::Shared()->threadCount(), 2u);
    ASSERT_GE(first.fighters.size(), 4u);
    for (int run = 2; run <= 3; ++run) {
        SCOPED_TRACE(run);
        const MatchResult again = Play(c.seed, c.seconds, c.arena);
        ASSERT_EQ(again.fighters.size(), first.fighters.size());
        EXPECT_EQ(again.hash, first.hash);
        EXPECT_EQ(again.ended, first.ended);
        EXPECT_EQ(again.physicsSteps, first.physicsSteps);
        for (size_t i = 0; i < first.fighters.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(again.fighters[i].position, first.fighters[i].position);
            EXPECT_EQ(again.fighters[i].health, first.fighters[i].health);
            EXPECT_EQ(again.fighters[i].alive, first.fighters[i].alive);
        }
    }
    for (const auto& line : ::engine::test::GameErrors(capture_.sink())) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(
    Slices, MatchRunSeeds,
    ::testing::Values(SeededSlice{"Factory", 7, 12.0f}, SeededSlice{"Factory", 1, 20.0f},
                      SeededSlice{"Laboratory", 2, 20.0f}, SeededSlice{"Laboratory", 3, 20.0f},
                      SeededSlice{"Rooftop", 1, 20.0f}),
    [](const auto& info) {
        return std::string(info.param.arena) + "Seed" + std::to_string(info.param.seed);
    });

// Six fighters in a shipped arena fight to a winner by the battle service's
// rule: punches knock out, carriers take their victims to the arena's kill
// traps, and only the hazards kill. The seeds are ones whose battle ends well
// within the bound, so the bound is a generous one.
//
// One battle's end-state hash is pinned (the hash `brawler --match` prints):
// a change that alters how battles play out changes it on purpose, and the
// commit that moves the pin says why.
struct WonBattle {
    const char* arena;
    unsigned seed;
    uint64_t pinnedHash = 0;  // 0: not pinned
};

class MatchRunWinners : public MatchRunTest, public ::testing::WithParamInterface<WonBattle> {};

TEST_P(MatchRunWinners, ASeededBattleRunsToAWinnerThroughTheHazards) {
    constexpr float kBound = 300.0f;
    const WonBattle c = GetParam();
    const MatchResult result = Play(c.seed, kBound, c.arena);
    ASSERT_TRUE(result.ended) << FormatMatchResult(result, c.seed);
    if (c.pinnedHash != 0) {
        EXPECT_EQ(result.hash, c.pinnedHash)
            << "the pinned battle ended otherwise: " << FormatMatchResult(result, c.seed);
    }
    ASSERT_EQ(result.fighters.size(), 6u);
    const int winner = result.Winner();
    ASSERT_GE(winner, 0) << FormatMatchResult(result, c.seed);
    EXPECT_EQ(result.reason,
              winner == 0 ? BattleEndReason::Victory : BattleEndReason::ConnectionLost);
    int kills = 0;
    for (size_t i = 0; i < result.fighters.size(); ++i) {
        SCOPED_TRACE(i);
        const MatchFighterResult& f = result.fighters[i];
        kills += f.kills;
        // Everyone but the winner died once, in a hazard: nothing else kills.
        EXPECT_EQ(f.alive, static_cast<int>(i) == winner);
        EXPECT_EQ(f.deaths, f.alive ? 0 : 1);
    }
    // Deaths come from knock-outs that a fighter dealt or carried to the trap.
    EXPECT_GE(kills, 1);
    for (const auto& line : ::engine::test::GameErrors(capture_.sink())) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Battles, MatchRunWinners,
                         ::testing::Values(WonBattle{"Factory", 2, 0xfa4f68f621e9dc66},
                                           WonBattle{"Laboratory", 5},
                                           // Two armed fighters orbited each other unhurt
                                           // here once both sharks' jaws were full.
                                           WonBattle{"Island", 22}),
                         [](const auto& info) {
                             return std::string(info.param.arena) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

TEST(MatchStateHash, NamesTheRoundedStateOfEveryFighter) {
    std::vector<MatchFighterResult> base(2);
    base[0].alive = true;
    base[0].health = 80.0f;
    base[0].position = {1.0f, 0.9f, -2.0f};
    base[1].type = CharacterType::PlayerAI;
    base[1].deaths = 1;
    base[1].position = {3.0f, 0.2f, 4.0f};
    const uint64_t hash = MatchStateHash(base);

    struct Case {
        const char* what;
        void (*change)(std::vector<MatchFighterResult>&);
        bool changes;
    };
    const Case cases[] = {
        {"a move below the position step", [](auto& f) { f[0].position.x += 0.0003f; }, false},
        {"a health change below its step", [](auto& f) { f[0].health += 0.004f; }, false},
        {"a move of a millimetre", [](auto& f) { f[0].position.z += 0.001f; }, true},
        {"a health change of a hundredth", [](auto& f) { f[1].health += 0.01f; }, true},
        {"a kill", [](auto& f) { f[1].kills = 1; }, true},
        {"a death", [](auto& f) { f[0].alive = false; }, true},
        {"a place", [](auto& f) { f[0].place = 1; }, true},
        {"the fighters' order", [](auto& f) { std::swap(f[0], f[1]); }, true},
        {"a fighter fewer", [](auto& f) { f.pop_back(); }, true},
    };
    for (const Case& c : cases) {
        std::vector<MatchFighterResult> changed = base;
        c.change(changed);
        EXPECT_EQ(MatchStateHash(changed) != hash, c.changes) << c.what;
    }
}

TEST_F(MatchRunTest, OptionsTheDataCannotServeAreRefusedWithTheirReason) {
    struct Case {
        const char* arena;
        std::optional<int> fighters;
        const char* error;
    };
    const Case cases[] = {
        {"Nowhere", {}, "unknown arena 'Nowhere'"},
        {"None", {}, "unknown arena 'None'"},
        {"factory", {}, "unknown arena 'factory'"},
        {"Swamp", {}, "arena 'Swamp' cannot host a match"},
        {"TutorialRoom", {}, "arena 'TutorialRoom' cannot host a match"},
        {"Rooftop", 0, "--fighters must be between 2 and 6 in Rooftop, not 0"},
        {"Factory", 1, "--fighters must be between 2 and 6 in Factory, not 1"},
        {"Factory", 7, "--fighters must be between 2 and 6 in Factory, not 7"},
        {"", -3, "--fighters must be between 2 and 6 in Factory, not -3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arena);
        MatchRun& match = NewMatch();
        MatchOptions options;
        options.arena = c.arena;
        options.fighters = c.fighters;
        std::string error;
        EXPECT_FALSE(match.Start(options, error));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_FALSE(Battle().IsBattle());
        match.RunToEnd();  // nothing to run
        EXPECT_FALSE(match.Result().ended);
    }
}

}  // namespace
}  // namespace Brawnex::App

namespace Brawnex::App {
namespace {

// The water arena: its two sharks are NPCs built under their spawn points,
// never among the battle's fighters; they come ashore and bite, and the
// match output counts their kills.
TEST_F(MatchRunTest, TheIslandsSharksAreNpcsThatHuntButNeverCountAsFighters) {
    MatchRun& match = NewMatch();
    MatchOptions options;
    options.arena = "Island";
    options.seed = 1;
    std::string error;
    ASSERT_TRUE(match.Start(options, error)) << error;
    const auto sharks = engine::Object::FindObjectsOfType<AI::SharkControl>();
    ASSERT_EQ(sharks.size(), 2u);
    for (AI::SharkControl* shark : sharks) {
        EXPECT_EQ(shark->CharacterType(), CharacterType::Npc);
        ASSERT_NE(shark->transform()->parent(), nullptr);
        EXPECT_EQ(shark->transform()->parent()->name().rfind("SharkSpawnPoint", 0), 0u);
        EXPECT_NE(shark->CharacterBaseLogicComponent(), nullptr);
        EXPECT_NE(Battle().PlayerFighter(), shark);
        for (const auto& fighter : Battle().OtherFighters()) EXPECT_NE(fighter.get(), shark);
    }
    EXPECT_EQ(Battle().OtherFighters().size(), 5u);
    match.RunToEnd();
    const MatchResult result = match.Result();
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.fighters.size(), 6u);
    EXPECT_GE(result.deathsByCause.count("SharkBite") ? result.deathsByCause.at("SharkBite") : 0,
              1);
    EXPECT_NE(FormatMatchResult(result, 1).find("match: deaths by cause: SharkBite"),
              std::string::npos);
}

}  // namespace
}  // namespace Brawnex::App

namespace Brawnex::App {
namespace {

// The classroom: its robot teacher is an NPC built under its spawn point,
// never among the battle's fighters; it throws knocked-out fighters out of
// the windows, and the match output counts its kills.
TEST_F(MatchRunTest, TheClassroomsRobotTeacherThrowsFightersOutAndItsKillsAreCounted) {
    MatchRun& match = NewMatch();
    MatchOptions options;
    options.arena = "Classroom";
    options.seed = 1;
    std::string error;
    ASSERT_TRUE(match.Start(options, error)) << error;
    const auto robots = engine::Object::FindObjectsOfType<AI::RobotTeacherControl>();
    ASSERT_EQ(robots.size(), 1u);
    AI::RobotTeacherControl* robot = robots[0];
    EXPECT_EQ(robot->CharacterType(), CharacterType::Npc);
    ASSERT_NE(robot->transform()->parent(), nullptr);
    EXPECT_EQ(robot->transform()->parent()->name(), "RobotTeacherSpawnPoint");
    EXPECT_NE(robot->CharacterBaseLogicComponent(), nullptr);
    for (const auto& fighter : Battle().OtherFighters()) EXPECT_NE(fighter.get(), robot);
    EXPECT_EQ(Battle().OtherFighters().size(), 5u);
    match.RunToEnd();
    const MatchResult result = match.Result();
    ASSERT_TRUE(result.ended);
    EXPECT_TRUE(robot->CharacterLiveComponent()->IsAlive());
    EXPECT_GE(result.killsByNpc.count("RobotTeacher") ? result.killsByNpc.at("RobotTeacher") : 0,
              1);
    EXPECT_NE(FormatMatchResult(result, 1).find("match: kills by NPC: RobotTeacher"),
              std::string::npos);
}

}  // namespace
}  // namespace Brawnex::App
