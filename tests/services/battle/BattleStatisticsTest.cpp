// The live ranking of a battle's fighters (deaths, a revive, carried scores,
// immortality, the forced-victory swap) through the battle service, and the
// player's saved statistics with the battle's running time.

#include "services/battle/BattleStatisticController.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/Time.h"
#include "services/battle/BattleContext.h"
#include "services/battle/BattleService.h"
#include "services/battle/StatisticsService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/BattleFakes.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "tests/support/services/SaveFixture.h"

namespace Brawnex::test {
namespace {

using Characters::CharacterType;
using Places = std::vector<std::pair<int, int>>;  // (score, place) of each fighter

/// A battle of one player and computer fighters, each with a statistic component.
class RankedBattle {
public:
    RankedBattle() {
        auto stats = std::make_shared<BattleStatisticController>();
        controller = stats.get();
        std::vector<std::shared_ptr<IBattleController>> controllers{stats};
        service =
            std::make_unique<BattleService>(controllers, std::make_shared<RecordingResults>(calls));
        controller->Construct(*service);
        controller->OnUpdateStatisticInfo().Subscribe(
            [this](const BattleStatisticController::FighterList&) { ++updates; });
    }

    /// Starts a battle of `count` fighters, the player first.
    void Start(int count, std::vector<int> baseScores = {}) {
        fighters = StartRankedBattle(*service, count, statistics, baseScores);
    }

    Places Ranking() const {
        Places out;
        for (const KeptStatistic& s : statistics) out.emplace_back(s.score, s.place);
        return out;
    }

    std::vector<std::string> calls;
    std::unique_ptr<BattleService> service;
    BattleStatisticController* controller = nullptr;
    std::vector<FakeFighter*> fighters;
    std::deque<KeptStatistic> statistics;
    int updates = 0;
};

class BattleStatistics : public engine::test::EngineFixture {
protected:
    BattleStatistics() { RegisterGameTypes(); }
};

TEST_F(BattleStatistics, SixFightersAreRankedByTheOrderTheyDie) {
    RankedBattle battle;
    battle.Start(6);
    EXPECT_EQ(battle.controller->AliveCharactersCount(), 6);
    ASSERT_EQ(battle.controller->AllFighterCharacters().size(), 6u);
    EXPECT_EQ(battle.controller->AllFighterCharacters()[0].get(), battle.fighters[0]);

    // The computer fighters die one after the other; the player survives.
    const std::vector<Places> expected = {
        {{-1, 0}, {0, 6}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}},
        {{-1, 0}, {0, 6}, {1, 5}, {-1, 0}, {-1, 0}, {-1, 0}},
        {{-1, 0}, {0, 6}, {1, 5}, {2, 4}, {-1, 0}, {-1, 0}},
        {{-1, 0}, {0, 6}, {1, 5}, {2, 4}, {3, 3}, {-1, 0}},
        {{5, 1}, {0, 6}, {1, 5}, {2, 4}, {3, 3}, {4, 2}},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        battle.fighters[i + 1]->Die();
        EXPECT_EQ(battle.Ranking(), expected[i]);
        EXPECT_EQ(battle.updates, static_cast<int>(i) + 1);
    }
    // Best last: the list is the ranking.
    EXPECT_EQ(battle.controller->AllFighterCharacters().back().get(), battle.fighters[0]);

    // The survivor dies within the end second: it keeps first place, silently.
    battle.fighters[0]->Die();
    EXPECT_EQ(battle.statistics[0].score, 6);
    EXPECT_EQ(battle.statistics[0].place, 1);
    EXPECT_EQ(battle.updates, 5);
}

TEST_F(BattleStatistics, ARevivedFighterRanksSecondUntilItDiesAgain) {
    RankedBattle battle;
    battle.Start(4);
    battle.fighters[0]->Die();  // 4 alive: score 0
    EXPECT_EQ(battle.Ranking(), (Places{{0, 4}, {-1, 0}, {-1, 0}, {-1, 0}}));
    battle.fighters[0]->Revive();  // N - 1, and alive again
    EXPECT_EQ(battle.Ranking(), (Places{{3, 4}, {-1, 0}, {-1, 0}, {-1, 0}}));
    EXPECT_EQ(battle.controller->AliveCharactersCount(), 4);
    battle.fighters[1]->Die();  // 4 alive: 0
    battle.fighters[0]->Die();  // 3 alive: 1
    EXPECT_EQ(battle.Ranking(), (Places{{1, 3}, {0, 4}, {-1, 0}, {-1, 0}}));
    battle.fighters[2]->Die();  // 2 alive: 2, and the last one standing 3
    EXPECT_EQ(battle.Ranking(), (Places{{1, 3}, {0, 4}, {2, 2}, {3, 1}}));
}

TEST_F(BattleStatistics, CarriedScoresRankByTheTotalAndImmortalsAreNotRanked) {
    RankedBattle battle;
    battle.Start(3, {0, 5, 0});
    battle.fighters[1]->live.immortal = true;
    battle.fighters[1]->Die();
    EXPECT_EQ(battle.statistics[1].score, -1);
    EXPECT_EQ(battle.updates, 0);
    battle.fighters[1]->live.immortal = false;

    // The first to die carries 5 from the stages before: it ranks first.
    battle.fighters[1]->Die();  // score 0, total 5
    battle.fighters[2]->Die();  // score 1, total 1; the player 2
    EXPECT_EQ(battle.Ranking(), (Places{{2, 2}, {0, 1}, {1, 3}}));
}

TEST_F(BattleStatistics, AForcedVictoryGivesThePlayerFirstPlace) {
    RankedBattle battle;
    battle.Start(3);
    battle.calls.clear();
    battle.fighters[1]->Die();  // 0
    battle.fighters[0]->Die();  // the player: 1; the survivor 2
    EXPECT_EQ(battle.Ranking(), (Places{{1, 2}, {0, 3}, {2, 1}}));
    battle.fighters[2]->Die();  // within the end second: 3, still first
    RunFrames(60);
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"InitializeResults"}));
    EXPECT_FALSE(battle.service->IsBattle());
    // The player takes first place, the survivor the player's former score.
    EXPECT_EQ(battle.Ranking(), (Places{{3, 1}, {0, 3}, {1, 2}}));
    EXPECT_EQ(battle.updates, 3);
}

TEST_F(BattleStatistics, AForcedVictoryWithThePlayerFirstKeepsTheRanking) {
    RankedBattle battle;
    battle.Start(3);
    battle.fighters[1]->Die();
    battle.fighters[2]->Die();  // the player stands last: first
    battle.fighters[0]->Die();
    RunFrames(60);
    EXPECT_EQ(battle.Ranking(), (Places{{3, 1}, {0, 3}, {1, 2}}));
    EXPECT_EQ(battle.updates, 2);
}

class StatisticsServiceTest : public SaveFixture {};

TEST_F(StatisticsServiceTest, TheRecordIsSavedWholeUnderItsTypeNameAndReadBack) {
    RankedBattle battle;
    {
        StatisticsService statistics;
        statistics.Construct(MakeManager(), *battle.service);
        EXPECT_EQ(statistics.StatisticsData(), StatisticsData{});
        statistics.SetStatisticsData({3, 0, 7, 2});
        EXPECT_NE(Stored("Brawnex.StatisticsData").find("\"totalWins\":7"), std::string::npos);
    }
    Restart();
    StatisticsService statistics;
    statistics.Construct(MakeManager(), *battle.service);
    EXPECT_EQ(statistics.StatisticsData(), (StatisticsData{3, 0, 7, 2}));
}

TEST_F(StatisticsServiceTest, BattleTimeCountsScaledTimeWhileTheBattleRunsUnpaused) {
    RankedBattle battle;
    Tests::FakePreferenceManager preferences;
    StatisticsService statistics;
    statistics.Construct(preferences, *battle.service);
    statistics.SetBattleTime(99);
    auto tick = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            statistics.Tick();
        }
    };
    tick(10);  // no battle yet
    EXPECT_EQ(statistics.BattleTime(), 99.0f);
    battle.Start(2);
    EXPECT_EQ(statistics.BattleTime(), 0.0f);
    tick(50);
    EXPECT_NEAR(statistics.BattleTime(), 1.0f, 1e-4f);
    battle.service->PauseBattle(BattlePauseReason::LoadingFighters);
    tick(50);
    EXPECT_NEAR(statistics.BattleTime(), 1.0f, 1e-4f);
    battle.service->ContinueBattle();
    engine::Time::SetTimeScale(0.5f);
    tick(50);
    EXPECT_NEAR(statistics.BattleTime(), 1.5f, 1e-4f);
}

}  // namespace
}  // namespace Brawnex::test
