// The computer opponents' difficulty roll: weak and matched opponents by the
// league's row, the win-streak correction, the level band and the very weak
// fall-backs, a league the table lacks, and the fresh draws on every read.
// Then the shipped tuning: a row for every reachable league and a sensible
// mix of opponents from it.

#include "ai/parameters/AiCharacterLegacyCalculatableParams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "fighters/installers/GameSettingsInstaller.h"
#include "fighters/parameters/PlayerParametersProgressSaveState.h"
#include "services/economy/CurrencyService.h"
#include "services/league/LeagueProgressInstaller.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "tests/support/services/FakeStatisticsService.h"

namespace Brawnex::Characters::test {
namespace {

using C = CharacterAiComplexity;
using engine::LogLevel;
using League::LeagueType;
using Progress = League::LeagueProgressInstaller::LeagueProgress;
using Params = AiCharacterLegacyCalculatableParams;

// Builds one league's row from three opponent chances and a level band. The chances need not add
// up to 1: the cases below pass rows such as 0.9, 0, 0, where the single positive entry is certain
// to be drawn. The accuracy chances are fixed and differ per complexity, so a test can tell from
// 0.1 or 0.4 which entry a roll used.
AiLeaguePower Row(float weak, float middle, float strong, int minLevel, int maxLevel) {
    AiLeaguePower row;
    row.aiProbability = {{C::WeakAi, weak}, {C::MiddleAi, middle}, {C::StrongAi, strong}};
    row.idealAccuracyProbabilityChance = {
        {C::WeakAi, 0.1f}, {C::MiddleAi, 0.4f}, {C::StrongAi, 0.9f}};
    row.minAiLevel = minLevel;
    row.maxAiLevel = maxLevel;
    return row;
}

// Holds one small, fully known setup that the tests alter before they roll. Members are built in
// declaration order, so prefs has to stay above currency, which is constructed from it.
class AiDifficulty : public engine::test::EngineFixture {
protected:
    AiDifficulty() {
        RegisterGameTypes();
        base.defaultHealth = 100;  // 100 + 20 per level above 1
        base.defaultDamage = 10;   // 10 + 4 per level above 1
        // Wooden from 10 cups: fewer cups count as Wooden too.
        for (auto [league, cups] :
             {std::pair{LeagueType::Type::Wooden, 10}, std::pair{LeagueType::Type::Steel, 50},
              std::pair{LeagueType::Type::Bronze, 150}}) {
            League::LeagueProgressInstaller::LeagueData data;
            data.leagueScoreMaxValue = cups;
            progress.leagueDatas.push_back({league, data});
        }
        progress.maximumPossibleLeague = LeagueType::Type::Bronze;
        // A single offset with chance 1 takes the randomness out: a weak opponent is exactly one
        // level below the player before clamping. The test of independent draws replaces this with
        // two offsets.
        table.WeakAiPowerOffset = {{-1, 1.0f}};
        // The threshold itself still counts as ignored: a streak of 2 leaves the chances alone and
        // 3 is the first that changes them.
        table.WinStreakIgnoreThreshold = 2;
        table.WinStreakAiStrongAiMultiplier = 0.2f;
        TrapPointDistanceUseProbability weakTraps;
        weakTraps.NearTrapPointDistance = 2;
        weakTraps.MediumTrapPointDistance = 4;
        weakTraps.FarTrapPointDistance = 6;
        // With a near chance of 1 the release distance of a weak opponent is fixed at
        // NearTrapPointDistance, which makes DistanceToDrop comparable with an exact 2.
        weakTraps.NearTrapPointDistanceUseProbability = 1;
        weakTraps.trapPointTypeUseProbabilityChance = {
            {TrapPointType::NearestPoint, std::numeric_limits<float>::quiet_NaN()},
            {TrapPointType::MiddlePoint, 0},
            {TrapPointType::FarPoint, 1}};
        TrapPointDistanceUseProbability middleTraps;  // no chances at all
        // With no usable chance the reads fall back to the medium distance and the middle point.
        // The value 5 differs from the weak row's 2, 4 and 6, so a mix-up of the two rows shows.
        middleTraps.MediumTrapPointDistance = 5;
        middleTraps.trapPointTypeUseProbabilityChance = {{TrapPointType::NearestPoint, 0},
                                                         {TrapPointType::MiddlePoint, 0},
                                                         {TrapPointType::FarPoint, 0}};
        table.trapPointDistanceUseProbability = {{C::WeakAi, weakTraps},
                                                 {C::MiddleAi, middleTraps}};
    }

    // Puts the player's state in place first and then builds a new Params, since the opponent is
    // rolled from the cups, levels and streak found there. Changes to the table or the player need
    // another call to get an opponent rolled from them.
    std::unique_ptr<Params> Roll(float cups, int healthLevel, int powerLevel, int winStreak = 0) {
        currency.SetCurrencyValue({{Currency::CurrencyType::Cups, cups}});
        // Nothing is saved back after the setters, so the roll sees these levels because LoadValue
        // hands out the stored object itself.
        auto levels = prefs.LoadValue<PlayerParametersProgressSaveState>();
        levels->SetHealthProgressLevel(healthLevel);
        levels->SetPowerProgressLevel(powerLevel);
        statistics.data.winStreak = winStreak;
        return std::make_unique<Params>(base, currency, progress, prefs, table, statistics);
    }

    CharacterBaseParameters base;
    Tests::FakePreferenceManager prefs;
    Currency::CurrencyService currency{prefs};
    Progress progress;
    AiLeaguePowerTable table;
    Tests::FakeStatisticsService statistics;
};

TEST_F(AiDifficulty, TheRollMakesWeakOrMatchedOpponentsInTheLeaguesBand) {
    struct Case {
        const char* name;
        AiLeaguePower row;
        int healthLevel, powerLevel, winStreak;
        bool weak;
        int aiHealthLevel, aiPowerLevel;
        float health, damage;
    };
    // First row: levels 3 and 5 less 1 give 2 and 4, so health is 100 + 20 = 120 and damage 10 + 3
    // * 4 = 22. Second row: power 6 is cut to the band's 4, again 22. In the very weak row, level
    // 1 less 1 is 0, which a band starting at 0 lets through; the result is the fixed 30 and 8,
    // not the 80 and 6 the per-level formula would give.
    const Case cases[] = {
        {"weak: one level below", Row(0.9f, 0, 0, 1, 10), 3, 5, 0, true, 2, 4, 120, 22},
        {"matched: the player's levels, clamped to the band", Row(0, 0.8f, 0, 1, 4), 3, 6, 0, false,
         3, 4, 140, 22},
        {"the strong entry gives a matched opponent", Row(0, 0, 0.5f, 1, 10), 2, 2, 0, false, 2, 2,
         120, 14},
        {"weak, clamped up to the band's minimum", Row(1, 0, 0, 3, 10), 2, 2, 0, true, 3, 3, 140,
         18},
        {"below level 1: the very weak values", Row(1, 0, 0, 0, 10), 1, 1, 0, true, 0, 0, 30, 8},
        {"a win streak at the threshold changes nothing", Row(0.5f, 0, 0, 1, 10), 2, 2, 2, true, 1,
         1, 100, 10},
        {"above it the weak chance falls to 0", Row(0.5f, 0, 0, 1, 10), 2, 2, 3, false, 2, 2, 120,
         14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table holds Wooden alone, which is enough because the roll below uses 0 cups.
        table.PowerTable = {{LeagueType::Type::Wooden, c.row}};
        const auto ai = Roll(0, c.healthLevel, c.powerLevel, c.winStreak);
        EXPECT_EQ(ai->IsWeakOpponent(), c.weak);
        EXPECT_EQ(ai->WeaponPickupSelectionProbability(), c.weak ? 0.0f : 1.0f);
        EXPECT_EQ(ai->HealthLevel(), c.aiHealthLevel);
        EXPECT_EQ(ai->PowerLevel(), c.aiPowerLevel);
        EXPECT_EQ(ai->Health(), c.health);
        EXPECT_EQ(ai->Damage(), c.damage);
        // A matched opponent reads the middle entry's 0.4 even when the row has a chance for the
        // strong entry alone; the strong 0.9 never appears.
        EXPECT_EQ(ai->IdealAccuracyProbability(), c.weak ? 0.1f : 0.4f);
        // The weak trap row always releases at 2 m; the middle row has no chances.
        EXPECT_EQ(ai->DistanceToDrop(), c.weak ? 2.0f : 5.0f);
    }
    // An error would mean that a roll missed its league in the table and the values above came
    // from the fall-back instead.
    EXPECT_TRUE(log().Texts(LogLevel::Error).empty());
}

TEST_F(AiDifficulty, ALeagueTheTableLacksIsLoggedAndRollsAMatchAtThePlayersLevels) {
    table.PowerTable = {{LeagueType::Type::Wooden, Row(1, 0, 0, 1, 2)}};
    const auto ai = Roll(200, 7, 9);  // Bronze
    // The whole list is compared, so the message must appear exactly once for one roll, and its
    // wording must match letter for letter.
    EXPECT_EQ(log().Texts(LogLevel::Error),
              std::vector<std::string>{"AiLeaguePowerTable doest not contains league Bronze"});
    EXPECT_FALSE(ai->IsWeakOpponent());
    EXPECT_EQ(ai->HealthLevel(), 7);
    EXPECT_EQ(ai->PowerLevel(), 9);
    // Without a row there are no accuracy chances to look up, so the probability is 0 and the draw
    // can give nothing but a miss.
    EXPECT_EQ(ai->IdealAccuracyProbability(), 0.0f);
    EXPECT_EQ(ai->Accuracy(), 0.0f);
}

TEST_F(AiDifficulty, EachReadIsAFreshDrawWithItsFallBacks) {
    table.PowerTable = {{LeagueType::Type::Wooden, Row(1, 0, 0, 1, 10)}};
    const auto weak = Roll(0, 1, 1);
    // A NaN chance counts as none: only the far point has one.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(weak->TrapPointType(), TrapPointType::FarPoint);
    // Changing the table calls for a new roll; the opponent rolled above stays the weak one.
    table.PowerTable = {{LeagueType::Type::Wooden, Row(0, 1, 0, 1, 10)}};
    const auto matched = Roll(0, 1, 1);
    EXPECT_EQ(matched->TrapPointType(), TrapPointType::MiddlePoint);
    EXPECT_EQ(matched->DistanceToDrop(), 5.0f);

    // Accuracy: 1 with the ideal chance, else 0.
    table.PowerTable.Get(LeagueType::Type::Wooden)
        .idealAccuracyProbabilityChance.Set(C::MiddleAi, 0.25f);
    const auto aiming = Roll(0, 1, 1);
    float sum = 0;
    // The average of 4000 draws at 0.25 has a standard deviation of about 0.007, so the tolerance
    // of 0.03 is more than four of them wide and a chance failure is very unlikely.
    for (int i = 0; i < 4000; ++i) {
        const float accuracy = aiming->Accuracy();
        ASSERT_TRUE(accuracy == 0.0f || accuracy == 1.0f);
        sum += accuracy;
    }
    EXPECT_NEAR(sum / 4000, 0.25f, 0.03f);
    // A certain chance leaves the other entry out, which the pool notes on every read.
    table.PowerTable.Get(LeagueType::Type::Wooden)
        .idealAccuracyProbabilityChance.Set(C::MiddleAi, 1.0f);
    const auto ideal = Roll(0, 1, 1);
    // Clearing after the roll drops the notes that earlier draws left behind, so the two entries
    // expected below belong to the two Accuracy reads alone.
    log().Clear();
    EXPECT_EQ(ideal->Accuracy(), 1.0f);
    EXPECT_EQ(ideal->Accuracy(), 1.0f);
    EXPECT_EQ(
        log().Texts(LogLevel::Info),
        std::vector<std::string>(
            2, "<b>Element 0 with chance 0 ignored.</b>\nRandomObjectPool`1: chance must be > 0."));
}

TEST_F(AiDifficulty, HealthAndPowerDrawTheirOffsetsIndependently) {
    // The band of 1 to 20 is wide enough that neither 9 nor 8 is clamped, which would hide a
    // difference between the two draws.
    table.PowerTable = {{LeagueType::Type::Wooden, Row(1, 0, 0, 1, 20)}};
    table.WeakAiPowerOffset = {{-1, 0.5f}, {-2, 0.5f}};
    int differ = 0;
    for (int i = 0; i < 200; ++i) {
        const auto ai = Roll(0, 10, 10);
        ASSERT_TRUE(ai->HealthLevel() == 9 || ai->HealthLevel() == 8);
        ASSERT_TRUE(ai->PowerLevel() == 9 || ai->PowerLevel() == 8);
        // Adds 1 when the two levels differ. Two independent even draws differ half the time, so
        // about 100 of 200 are expected, with a standard deviation near 7. One shared draw would
        // leave the count at 0.
        differ += ai->HealthLevel() != ai->PowerLevel();
    }
    EXPECT_GT(differ, 60);  // about half
    EXPECT_LT(differ, 140);
}

TEST_F(AiDifficulty, TheShippedTablesCoverEveryReachableLeagueAndGetHarderUpTheLeagues) {
    auto settings = engine::Assets::Load<GameSettingsInstaller>("GameSettingsInstaller");
    auto leagues = engine::Assets::Load<League::LeagueProgressInstaller>("LeagueProgressInstaller");
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(leagues, nullptr);
    // Replaces the fixture's small tables with the shipped ones, which Roll then uses. The base
    // health of 100 and damage of 10 stay the fixture's own.
    table = settings->aiLeaguePowerTable;
    progress = leagues->leagueProgress;

    for (CharacterType type : {CharacterType::PlayerAI, CharacterType::TutorialWeakWalkingAI,
                               CharacterType::TutorialStrongWalkingAI})
        EXPECT_TRUE(settings->aiInputParametersByType.ContainsKey(type)) << engine::EnumName(type);
    for (C complexity : {C::WeakAi, C::MiddleAi, C::StrongAi}) {
        // An assertion rather than an expectation, because the next line fetches the entry by this
        // key.
        ASSERT_TRUE(table.AiTrapPointDistanceUseProbability().ContainsKey(complexity));
        const auto& traps = table.AiTrapPointDistanceUseProbability().Get(complexity);
        for (auto point :
             {TrapPointType::NearestPoint, TrapPointType::MiddlePoint, TrapPointType::FarPoint})
            EXPECT_TRUE(traps.TrapPointTypeUseProbabilityChance().ContainsKey(point));
    }

    // A new player's levels against the opponents of each league.
    float lastWeakShare = 1.1f;
    // Together with the share of 1.1 these starting values let the first league pass: no share
    // exceeds 1 and no average health is below 0.
    float lastHealth = 0;
    // Each league is compared with the one before it, so this check depends on the entries running
    // from the lowest league to the highest.
    for (const auto& entry : progress.AccessLeagueDatas()) {
        SCOPED_TRACE(engine::EnumName(entry.key));
        ASSERT_TRUE(table.PowerTable.ContainsKey(entry.key));
        int weak = 0;
        float health = 0;
        for (int i = 0; i < 300; ++i) {
            // A league's own maximum score still counts as that league, as 10 cups do for Wooden
            // in the fixture, so the roll uses the row of the entry being checked.
            const auto ai = Roll(static_cast<float>(entry.value.LeagueScoreMaxValue()), 1, 1);
            weak += ai->IsWeakOpponent();
            health += ai->Health();
            EXPECT_GT(ai->Health(), 0.0f);
            EXPECT_GT(ai->Damage(), 0.0f);
        }
        const float weakShare = weak / 300.0f;
        // The slack of 0.08 covers sampling noise: the difference of two shares from 300 rolls
        // each has a standard deviation of at most about 0.04. The health average below gets no
        // such slack.
        EXPECT_LE(weakShare, lastWeakShare + 0.08f);
        EXPECT_GE(health / 300, lastHealth);
        lastWeakShare = weakShare;
        lastHealth = health / 300;
    }
    EXPECT_TRUE(log().Texts(LogLevel::Error).empty());
}

}  // namespace
}  // namespace Brawnex::Characters::test
