// The battle's life cycle: begin, preprocessors and ready, pause and
// continue, knock-outs, the end one unscaled second after the deciding death
// with its result table, and EndBattle's order.

#include "services/battle/BattleService.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/GameTypes.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "services/battle/BattleContext.h"
#include "services/battle/BattleContextCreatorController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/BattleFakes.h"

namespace Brawnex::test {
namespace {

using Characters::CharacterType;

// Left out of the list that MakeService builds, so a lookup by this type has nothing to find.
class FakeBattleController final : public IBattleController {};

// Shared set-up for the battle tests. The results recorder and the listeners in the tests write
// into one list, so the order of calls between them can be checked with a single comparison.
class BattleServiceTest : public engine::test::EngineFixture {
protected:
    // The name registered here for FakePreprocessor is the one the expected error texts quote, so
    // the two must be changed together.
    BattleServiceTest() {
        RegisterGameTypes();
        engine::TypeRegistry::Instance().Register<FakePreprocessor>(
            "Brawnex.Tests.FakePreprocessor");
    }

    // The only controller passed in is the context creator; ControllersAreFetchedByTheirType
    // relies on finding it and nothing else.
    std::unique_ptr<BattleService> MakeService() {
        std::vector<std::shared_ptr<IBattleController>> controllers{
            std::make_shared<BattleContextCreatorController>()};
        return std::make_unique<BattleService>(controllers,
                                               std::make_shared<RecordingResults>(calls));
    }

    // Returns a plain pointer to a component on a new game object; the tests do not delete it. The
    // type is set before a fighter is handed to AuthorizePlayer.
    FakeFighter* Fighter(CharacterType type) {
        auto* f = engine::GameObject::Create("Fighter")->AddComponent<FakeFighter>();
        f->type = type;
        return f;
    }

    /// Begins and starts a battle with a player and `others` computer fighters.
    std::vector<FakeFighter*> StartBattle(BattleService& service, int others) {
        auto context = std::make_shared<BattleContext>();
        // Two stages with two remaining give BattleEndTest a known number to compare with while
        // the end event is being raised.
        context->SetStagesCount(2);
        context->SetStagesCountRemaining(2);
        service.BeginBattle(context);
        FakePreprocessor spawner;
        // The outstanding request holds the start back while the fighters are authorized;
        // completing it below, with a context and a player present, starts the battle.
        service.RequestPreprocessorExecution(spawner);
        // The player goes in first: the end cases address fighters by position, with 0 as the
        // player and 1 upwards as the computer fighters.
        std::vector<FakeFighter*> fighters{Fighter(CharacterType::Player)};
        for (int i = 0; i < others; ++i) fighters.push_back(Fighter(CharacterType::PlayerAI));
        for (FakeFighter* f : fighters) service.AuthorizePlayer(*f);
        service.CompletePreprocessor(spawner);
        return fighters;
    }

    // Filled by RecordingResults as well as by test listeners. Tests that run several phases clear
    // it in between so that entries from an earlier battle do not count.
    std::vector<std::string> calls;
};

TEST_F(BattleServiceTest, BeginPreprocessorsAndReadyInOrderWithMisuseLogged) {
    auto service = MakeService();
    // Both listeners must be in place before BeginBattle, because Prepare is raised inside that
    // call.
    service->OnBattlePrepare().Subscribe([&](IBattleContext&) { calls.push_back("Prepare"); });
    service->OnBattleReady().Subscribe([&](IBattleContext&) { calls.push_back("Ready"); });

    auto context = std::make_shared<BattleContext>();
    service->BeginBattle(context);
    EXPECT_EQ(calls, (std::vector<std::string>{"Prepare", "InitializeStartMatch"}));
    EXPECT_TRUE(service->IsBattlePreparation());
    EXPECT_EQ(service->BattleContext(), context.get());

    // Two objects of one type: requests are tracked by object, not by type. If they were tracked
    // by type, completing npcs would also release fighters and the battle would start too early.
    FakePreprocessor fighters, npcs;
    service->RequestPreprocessorExecution(fighters);
    service->RequestPreprocessorExecution(npcs);
    // The repeated request is logged and adds no second entry, since a single completion of npcs
    // is enough further down.
    service->RequestPreprocessorExecution(npcs);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Battle Service already requested Brawnex.Tests.FakePreprocessor "
                               "execution!"));
    service->AuthorizePlayer(*Fighter(CharacterType::Player));
    service->CompletePreprocessor(npcs);
    // A player and a context are present, but the request for fighters is still open, so nothing
    // starts yet.
    EXPECT_FALSE(service->IsBattle());
    EXPECT_FALSE(service->IsBattleReady());
    service->CompletePreprocessor(fighters);
    EXPECT_TRUE(service->IsBattle());
    EXPECT_FALSE(service->IsBattlePreparation());
    EXPECT_EQ(calls.back(), "Ready");

    // Its request was used up by the first completion, so this one is reported as never requested.
    service->CompletePreprocessor(fighters);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Before complete BattlePreprocessor Brawnex.Tests.FakePreprocessor, "
                               "call RequestPreprocessorExecution"));
    // A spawner that completes at once with a player set starts nothing twice.
    service->RequestPreprocessorExecution(npcs);
    // Requested anew, so the completion is accepted and gets as far as the start, where the
    // running battle turns it away with a log entry.
    service->CompletePreprocessor(npcs);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Battle already started!"));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Ready"), 1);
}

TEST_F(BattleServiceTest, ABattleStartsWhenTheOnlyPreprocessorCompletesWithAPlayerSet) {
    auto service = MakeService();
    FakePreprocessor early;
    // Authorized before any battle has begun. The player is not authorized again below, so this
    // also shows that BeginBattle keeps a fighter set earlier.
    service->AuthorizePlayer(*Fighter(CharacterType::Player));
    service->RequestPreprocessorExecution(early);
    service->CompletePreprocessor(early);
    EXPECT_FALSE(service->IsBattle());  // no context stored yet
    service->BeginBattle(std::make_shared<BattleContext>());
    // A completed preprocessor may be requested again; the same object serves both rounds.
    service->RequestPreprocessorExecution(early);
    service->CompletePreprocessor(early);
    EXPECT_TRUE(service->IsBattle());
}

TEST_F(BattleServiceTest, APreparationAbandonedTellsWhyAndNeverStarts) {
    auto service = MakeService();
    std::vector<std::string> failures;
    service->OnBattlePrepareFailed().Subscribe(
        [&](const std::string& reason) { failures.push_back(reason); });
    FakePreprocessor spawner;
    // With a player already set, a missing player cannot be the reason why the late completion
    // starts nothing.
    service->AuthorizePlayer(*Fighter(CharacterType::Player));

    // Abandoned later: the spawner that completes afterwards starts nothing.
    service->BeginBattle(std::make_shared<BattleContext>());
    service->RequestPreprocessorExecution(spawner);
    // Abandoning reports the reason at once here, ends the preparation and drops the context.
    // Without a context the completion that follows cannot start a battle.
    service->AbandonBattlePreparation("no arena");
    EXPECT_EQ(failures, std::vector<std::string>{"no arena"});
    EXPECT_FALSE(service->IsBattlePreparation());
    EXPECT_EQ(service->BattleContext(), nullptr);
    service->CompletePreprocessor(spawner);
    EXPECT_FALSE(service->IsBattle());
    service->AbandonBattlePreparation("twice");  // nothing is prepared any more
    EXPECT_EQ(failures.size(), 1u);

    // A running battle is not abandoned.
    StartBattle(*service, 1);
    ASSERT_TRUE(service->IsBattle());
    // Once the battle runs, the call has no effect: the context stays and no failure is raised, so
    // the count remains at 1.
    service->AbandonBattlePreparation("too late");
    EXPECT_TRUE(service->IsBattle());
    EXPECT_NE(service->BattleContext(), nullptr);
    EXPECT_EQ(failures.size(), 1u);
    // Ends the running battle directly, without the one-second wait, so that a new preparation can
    // begin below.
    service->EndBattle(BattleResult::Victory, BattleEndReason::Victory);

    // Abandoned by a listener of the preparation itself: the others still
    // hear it, then the failure; the results are not started.
    calls.clear();
    service->OnBattlePrepare().Subscribe([&](IBattleContext&) {
        calls.push_back("Prepare 1");
        // The failure is held until the Prepare event has reached its listeners. Raised on the
        // spot, "Failed" would come before "Prepare 2" in the list.
        service->AbandonBattlePreparation("the arena failed");
        service->AbandonBattlePreparation("the first reason is kept");
    });
    service->OnBattlePrepare().Subscribe([&](IBattleContext&) { calls.push_back("Prepare 2"); });
    service->OnBattlePrepareFailed().Subscribe(
        [&](const std::string&) { calls.push_back("Failed"); });
    service->BeginBattle(std::make_shared<BattleContext>());
    EXPECT_EQ(calls, (std::vector<std::string>{"Prepare 1", "Prepare 2", "Failed"}));
    // The listener from the top of the test is still subscribed, so it hears this failure too and
    // shows which of the two reasons won.
    EXPECT_EQ(failures.back(), "the arena failed");
    EXPECT_FALSE(service->IsBattlePreparation());
    EXPECT_EQ(service->BattleContext(), nullptr);

}

TEST_F(BattleServiceTest, PauseRaisesTheNewReasonAndContinueTheOneInForce) {
    // No battle is begun in this test: pausing and continuing work without one.
    auto service = MakeService();
    std::vector<std::pair<std::string, BattlePauseReason>> seen;
    service->OnBattlePause().Subscribe([&](BattlePauseReason r) {
        seen.emplace_back("Pause", r);
        EXPECT_FALSE(service->IsBattlePaused());  // raised before the flag is set
    });
    service->OnBattleContinue().Subscribe(
        [&](BattlePauseReason r) { seen.emplace_back("Continue", r); });

    // Continue raises its event even when nothing is paused, so listeners must cope with one that
    // has no matching Pause.
    service->ContinueBattle();  // without a pause: the last reason, None
    service->PauseBattle(BattlePauseReason::LoadingFighters);
    EXPECT_TRUE(service->IsBattlePaused());
    service->ContinueBattle();
    EXPECT_FALSE(service->IsBattlePaused());
    // Continuing clears the paused flag but leaves the reason in place.
    EXPECT_EQ(service->BattlePauseReason(), BattlePauseReason::LoadingFighters);
    // Replaces the reason without raising Pause; the next Continue then carries PlayerDeath, as
    // the last entry of the expected list shows.
    service->SetBattlePauseReason(BattlePauseReason::PlayerDeath);
    service->ContinueBattle();
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, BattlePauseReason>>{
                        {"Continue", BattlePauseReason::None},
                        {"Pause", BattlePauseReason::LoadingFighters},
                        {"Continue", BattlePauseReason::LoadingFighters},
                        {"Continue", BattlePauseReason::PlayerDeath}}));
}

TEST_F(BattleServiceTest, ConsciousnessLossIsReportedEveryTimeAndRegainOnlyOnce) {
    auto service = MakeService();
    FakeFighter* fighter = Fighter(CharacterType::PlayerAI);
    // Authorizing is what connects the service to the fighter's consciousness events; the fighter
    // takes part in no battle here.
    service->AuthorizePlayer(*fighter);
    int conclusions = 0;
    service->OnAnyFighterConclusion().Subscribe([&](Characters::ICharacterEntity& f) {
        EXPECT_EQ(&f, fighter);
        ++conclusions;
    });
    // Two rounds raise four events: lost, regained, lost, regained. Both losses count but only one
    // regain does, which makes 3.
    for (int i = 0; i < 2; ++i) {
        fighter->conscious.onUnconscious.Invoke(*fighter);
        fighter->conscious.onConscious.Invoke(*fighter);
    }
    EXPECT_EQ(conclusions, 3);
}

// ---- deaths and the end call ---------------------------------------------------

struct EndCase {
    const char* name;
    // Computer fighters besides the player, so a value of 2 means three fighters in the battle.
    int others;
    /// Kills fighters (index 0 is the player), possibly across frames.
    std::function<void(std::vector<FakeFighter*>&, const std::function<void(int)>& runFrames)> play;
    BattleResult result;
    BattleEndReason reason;
    // Counted when play returns, before the wait for the end, so a death must be announced during
    // play to be included.
    int playerDeathEvents;
};

// Runs one end case from start to finish: it starts a battle, lets the case kill its fighters,
// waits out the delay, then checks the result, the reason and the state left behind.
class BattleEndTest : public BattleServiceTest {
protected:
    void Run(const EndCase& c) {
        SCOPED_TRACE(c.name);
        // Several cases may share one fixture, and the end listener looks at the last entry, so
        // leftovers from the previous case must go.
        calls.clear();
        auto service = MakeService();
        std::vector<FakeFighter*> fighters = StartBattle(*service, c.others);
        int playerDeaths = 0, anyDeaths = 0, ends = 0;
        BattleResult result{};
        BattleEndReason reason{};
        service->OnAnyFighterDeath().Subscribe([&](Characters::ICharacterEntity&) { ++anyDeaths; });
        service->OnPlayerFighterDeath().Subscribe([&] {
            EXPECT_GT(anyDeaths, 0);  // after the death itself
            ++playerDeaths;
        });
        service->OnBattleEnd().Subscribe(
            [&](IBattleContext& context, BattleResult r, BattleEndReason why) {
                ++ends;
                result = r;
                reason = why;
                // Results are final first; the battle still runs during the event.
                EXPECT_EQ(calls.back(), "InitializeResults");
                // The service clears its battle state only after the event, so listeners can still
                // read the context; the checks after the wait find it gone.
                EXPECT_TRUE(service->IsBattle());
                EXPECT_EQ(service->BattleContext(), &context);
                EXPECT_EQ(context.StagesCountRemaining(), 2);
            });
        // Paused on purpose: the end call still arrives during a pause, and the check after it
        // shows that the end also lifts the pause.
        service->PauseBattle(BattlePauseReason::Tutorial);

        // Hands frame stepping to the case as a function, because the lambdas in the table have no
        // fixture to call RunFrames on.
        c.play(fighters, [this](int n) { RunFrames(n); });
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(playerDeaths, c.playerDeathEvents);
        // A frame is 0.02 s, so 60 frames make 1.2 s. Even a case whose last death schedules the
        // end in its final step gets past the one-second delay.
        RunFrames(60);  // well past the second
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(reason, c.reason);
        EXPECT_FALSE(service->IsBattle());
        EXPECT_FALSE(service->IsBattlePaused());
        EXPECT_EQ(service->BattleContext(), nullptr);
        service->EndBattle(BattleResult::Victory, BattleEndReason::None);
        EXPECT_EQ(ends, 1);  // a second end does nothing
    }
};

TEST_F(BattleEndTest, EndCallTableByTheFightersAliveASecondLater) {
    const EndCase cases[] = {
        {"two of three die in one frame: the first schedules nothing", 2,
         [](auto& f, auto&) {
             // Of three fighters, two remain after this death and nothing is scheduled. The next
             // leaves one, which schedules the end, and the player standing alone gives Victory.
             f[1]->Die();
             f[2]->Die();
         },
         BattleResult::Victory, BattleEndReason::Victory, 0},
        {"the last two die within the second: no one is left", 2,
         [](auto& f, const auto& runFrames) {
             f[1]->Die();
             f[2]->Die();
             // Ten frames are 0.2 s, well inside the delay started by the previous death. When the
             // end call comes it counts nobody alive and picks ForceVictory.
             runFrames(10);
             f[0]->Die();  // the end call is pending, so the player's death is announced
         },
         BattleResult::Victory, BattleEndReason::ForceVictory, 1},
        {"the player dies with two alive, later another fighter is last", 2,
         [](auto& f, const auto& runFrames) {
             f[0]->Die();
             // 100 frames are 2 s, twice the delay, so an end scheduled by the player's death
             // would already have come. The next death leaves one computer fighter, hence Defeat.
             runFrames(100);  // the battle goes on
             f[1]->Die();
         },
         BattleResult::Defeat, BattleEndReason::ConnectionLost, 1},
    };
    for (const auto& c : cases) Run(c);
}

TEST_F(BattleEndTest, AnEndCallThatFindsTwoAliveEndsWithNone) {
    Run({"a fighter comes back before the end call", 1,
         [](auto& f, auto&) {
             // One of two fighters is left, so the end is scheduled.
             f[1]->Die();
             // Set directly on the fake, with no event raised. The end call counts the living when
             // it fires, finds two, logs an error and ends with None for both result and reason.
             f[1]->live.alive = true;
         },
         BattleResult::None, BattleEndReason::None, 0});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Incorrect alive players count!"));
}

TEST_F(BattleServiceTest, SlowMotionDoesNotStretchTheSecondBeforeTheEnd) {
    auto service = MakeService();
    std::vector<FakeFighter*> fighters = StartBattle(*service, 1);
    // At a tenth of the speed, the 51 frames below amount to only about 0.1 s of scaled time, so a
    // delay measured in scaled time would not be over.
    engine::Time::SetTimeScale(0.1f);
    fighters[1]->Die();
    RunFrames(49);  // 0.98 s of real time
    EXPECT_TRUE(service->IsBattle());
    // Brings the total to 51 frames, or 1.02 s, just past the delay.
    RunFrames(2);
    EXPECT_FALSE(service->IsBattle());
    EXPECT_EQ(calls.back(), "InitializeResults");
}

TEST_F(BattleServiceTest, ControllersAreFetchedByTheirType) {
    auto service = MakeService();
    EXPECT_NE(service->GetBattleController<BattleContextCreatorController>(), nullptr);
    // A type not in the list gives null and an error whose text holds a literal T instead of the
    // type's name.
    EXPECT_EQ(service->GetBattleController<FakeBattleController>(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Battle Controller <b>T</b> is not exists in BattleService"));
}

}  // namespace
}  // namespace Brawnex::test
