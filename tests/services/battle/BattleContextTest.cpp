// Battle contexts: new matches (arena, fighter count and stage count from the
// options or the A/B test), stage reuse with the intermediate data carried
// first-in first-out, and the tutorial context.

#include "services/battle/BattleContextCreatorController.h"

#include <gtest/gtest.h>

#include "analytics/contracts/StageCountABTest.h"
#include "app/GameTypes.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/abtest/ABTest.h"
#include "services/battle/BattleContext.h"
#include "services/battle/BattleService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/analytics/AnalyticsStubs.h"
#include "tests/support/services/BattleFakes.h"

namespace Brawnex::test {
namespace {

class NoAnalytics final : public ::Brawnex::test::AnalyticsServiceStub {};

// A record with one field more than the base, so that a pop by type can be told from a pop of a
// plain record.
struct DerivedData : BattleIntermediateData {
    int extra = 0;
};

// Drives one creator over a fake arena rotation, an arena table and options that the tests own.
// Several tests change `locations` or `options` after the constructor has handed them to the
// creator and expect the next context to follow, so the creator has to work on these very objects
// and not on a snapshot.
class BattleContextTest : public engine::test::EngineFixture {
protected:
    BattleContextTest() {
        engine::PlayerPrefs::UseStore(nullptr);
        RegisterGameTypes();
        // Each arena gets a fighter count of its own, so the count of a context tells which arena
        // it was looked up for.
        for (auto [arena, players] :
             {std::pair{LocationTypes::Factory, 5}, std::pair{LocationTypes::Rooftop, 3},
              std::pair{LocationTypes::Laboratory, 4}}) {
            LocationData data;
            data.playersCount = players;
            arenas.scenesDictionary.Add(arena, data);
        }
        // Differs from the 3 and 5 stages of the experiments below, which shows where a stage
        // count came from.
        options.defaultStagesCount = 2;
        options.defaultFightStyleType = FightStyleType::BodуGrabStyle;
        creator.Construct(locations, analytics, arenas, options);
    }

    /// Puts the player in group "B" of the stage-count experiment.
    void StageCountExperiment(int stageCount) {
        auto parameters = std::make_shared<Services::Analytics::StageCountABTest>();
        parameters->SetStageCount(stageCount);
        Module::General::Experiment experiment;
        experiment.experimentName = BattleContextCreatorController::AB_TEST_KEY;
        experiment.groupsAndParameters.Add("B", parameters);
        // This test's own experiment in place of the shipped settings.
        auto& experiments = Module::General::ABTestSettings::Instance()->experiments;
        experiments.clear();
        experiments.push_back(experiment);
        // The same key and group as in the entry above; together they lead from the assigned group
        // to its parameters.
        Module::General::ABTest::SetAssignedGroup(BattleContextCreatorController::AB_TEST_KEY, "B");
    }

    /// Fights one stage of `context` through the battle service to its end.
    void FightStage(const std::shared_ptr<IBattleContext>& context) {
        // Declared before the service because RecordingResults keeps a reference to it and must
        // not outlive it.
        std::vector<std::string> calls;
        BattleService service({}, std::make_shared<RecordingResults>(calls));
        // The order is that of a real battle: begin, announce the spawner, authorize the player
        // while the spawner is still pending, complete it, and only then end. The callers rely on
        // this taking one stage off the context, for example from 2 remaining to 1.
        service.BeginBattle(context);
        FakePreprocessor spawner;
        service.RequestPreprocessorExecution(spawner);
        auto* player = engine::GameObject::Create("Player")->AddComponent<FakeFighter>();
        player->type = Characters::CharacterType::Player;
        service.AuthorizePlayer(*player);
        service.CompletePreprocessor(spawner);
        service.EndBattle(BattleResult::Victory, BattleEndReason::Victory);
    }

    FakeLocations locations;
    NoAnalytics analytics;
    LocationsDataInstaller::LocationsData arenas;
    BattleDataInstaller::BattleOptions options;
    // Declared last, so it is destroyed before the locations, analytics, arenas and options it was
    // constructed with.
    BattleContextCreatorController creator;
};

TEST_F(BattleContextTest, ANewMatchTakesTheCurrentArenaAndItsFighterCount) {
    // 0 fighters and LocationTypes::None stand for "not given": the arena then comes from
    // `locations.current`, which starts as Factory, and the fighter count from that arena's entry,
    // 5.
    auto context = creator.GenerateBattleContext(0, LocationTypes::None, GameMode::DeathMatch);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->LocationType(), LocationTypes::Factory);
    EXPECT_EQ(context->PlayersCount(), 5);
    EXPECT_EQ(context->BattleType(), BattleType::Offline);
    EXPECT_EQ(context->GameMode(), GameMode::DeathMatch);
    EXPECT_EQ(context->FightStyleType(), FightStyleType::BodуGrabStyle);
    // No experiment is set up yet, so the default from the options applies.
    EXPECT_EQ(context->StagesCount(), 2);
    EXPECT_EQ(context->StagesCountRemaining(), 2);
    EXPECT_EQ(creator.LastBattleContext(), context);

    // Given arena and count win; the A/B group's stage count replaces the default.
    context->SetStagesCountRemaining(0);
    StageCountExperiment(3);
    auto next =
        creator.GenerateBattleContext(6, LocationTypes::Rooftop, GameMode::TutorialDeathMatch);
    // A new object, because the previous context has no stages remaining. With stages left, the
    // creator would hand the old one back and ignore the arguments, as the next test shows.
    EXPECT_NE(next, context);
    EXPECT_EQ(next->LocationType(), LocationTypes::Rooftop);
    // The 6 that was passed in, not the 3 that the table holds for Rooftop.
    EXPECT_EQ(next->PlayersCount(), 6);
    EXPECT_EQ(next->StagesCount(), 3);
    EXPECT_EQ(next->GameMode(), GameMode::TutorialDeathMatch);
}

TEST_F(BattleContextTest, StagesReuseTheContextAndHandTheRecordsOnInBuildOrder) {
    auto first = creator.GenerateBattleContext(0, LocationTypes::Factory, GameMode::DeathMatch);
    // Takes the context from 2 remaining stages to 1, which is what makes the next request reuse
    // it.
    FightStage(first);
    EXPECT_EQ(first->StagesCountRemaining(), 1);
    // Every fighter pushes its record at the end, in build order.
    for (const char* nickname : {"Player", "Bot1", "Bot2"}) {
        auto record = std::make_shared<BattleIntermediateData>();
        record->PlayerNickname = nickname;
        first->PushIntermediateData(record);
    }

    locations.current = LocationTypes::Laboratory;
    auto second = creator.GenerateBattleContext(6, LocationTypes::Rooftop, GameMode::DeathMatch);
    EXPECT_EQ(second, first);  // the arguments are ignored
    // On reuse the arena follows the rotation, moved to Laboratory above, and not the Rooftop
    // argument.
    EXPECT_EQ(second->LocationType(), LocationTypes::Laboratory);
    // The fighter count stays as the first stage had it: neither Laboratory's 4 nor the 6 passed
    // in.
    EXPECT_EQ(second->PlayersCount(), 5);
    for (const char* nickname : {"Player", "Bot1", "Bot2"}) {
        ASSERT_TRUE(second->IsIntermediateDataExists());
        EXPECT_EQ(second->PopIntermediateData()->PlayerNickname, nickname);
    }
    EXPECT_FALSE(second->IsIntermediateDataExists());
    // Popping from an empty queue returns null and logs an error, so a caller has to test the
    // result or ask IsIntermediateDataExists first.
    EXPECT_EQ(second->PopIntermediateData(), nullptr);
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "Not enough intermediate data in BattleContext"));

    // This record is left unread when the last stage ends, to show that it does not leak into the
    // next match's context.
    second->PushIntermediateData(std::make_shared<BattleIntermediateData>());
    FightStage(second);
    EXPECT_EQ(second->StagesCountRemaining(), 0);
    auto fresh = creator.GenerateBattleContext(0, LocationTypes::None, GameMode::DeathMatch);
    EXPECT_NE(fresh, first);
    EXPECT_FALSE(fresh->IsIntermediateDataExists());
}

TEST_F(BattleContextTest, RecordsOfDerivedTypesComeBackAsThemselves) {
    // Built directly, since the queue needs neither the creator nor its settings.
    BattleContext context;
    auto derived = std::make_shared<DerivedData>();
    derived->extra = 7;
    context.PushIntermediateData(derived);
    context.PushIntermediateData(std::make_shared<BattleIntermediateData>());
    EXPECT_EQ(context.PopIntermediateData<DerivedData>()->extra, 7);
    // The record leaves the queue even though its type does not match: the pop yields null, and
    // the queue is empty afterwards.
    EXPECT_EQ(context.PopIntermediateData<DerivedData>(), nullptr);  // a plain record
    EXPECT_FALSE(context.IsIntermediateDataExists());
}

TEST_F(BattleContextTest, TutorialContextsFollowTheOptionsAndAreNeverRemembered) {
    StageCountExperiment(5);  // not consulted for the tutorial
    struct Case {
        bool active;
        LocationTypes arena;
        GameMode mode;
        BattleType type;
        int players;
    };
    // The active tutorial takes its fighter count from here; TutorialRoom has no entry in the
    // arena table. The other case expects 3, the count the constructor gave Rooftop.
    options.tutorialMaxPlayersCount = 4;
    for (const Case& c :
         {Case{true, LocationTypes::TutorialRoom, GameMode::TutorialMatch, BattleType::Tutorial, 4},
          Case{false, LocationTypes::Rooftop, GameMode::TutorialDeathMatch, BattleType::Offline,
               3}}) {
        SCOPED_TRACE(c.active);
        options.isTutorialMatchActive = c.active;
        auto context = creator.GenerateTutorialBattleContext();
        EXPECT_EQ(context->LocationType(), c.arena);
        EXPECT_EQ(context->GameMode(), c.mode);
        EXPECT_EQ(context->BattleType(), c.type);
        EXPECT_EQ(context->PlayersCount(), c.players);
        // The options' default of 2, although the experiment set up above says 5.
        EXPECT_EQ(context->StagesCount(), 2);
        EXPECT_EQ(context->StagesCountRemaining(), 2);
        EXPECT_EQ(context->FightStyleType(), FightStyleType::BodуGrabStyle);
    }
    // Two tutorial contexts have been generated by now and neither was kept, so neither can be
    // reused as the next stage of an ordinary match.
    EXPECT_EQ(creator.LastBattleContext(), nullptr);
}

}  // namespace
}  // namespace Brawnex::test
