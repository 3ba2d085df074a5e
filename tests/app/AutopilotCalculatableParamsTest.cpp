// The autopilot fighter's tuning: the player's health and damage, and the
// brain's draws of a computer fighter rolled in the player's league.

#include "app/AutopilotCalculatableParams.h"

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "fighters/parameters/PlayerParametersProgressSaveState.h"
#include "services/economy/CurrencyService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "tests/support/services/FakeStatisticsService.h"

namespace Brawnex::App {
namespace {

using Characters::CharacterAiComplexity;

class AutopilotCalculatableParamsTest : public engine::test::EngineFixture {
protected:
    AutopilotCalculatableParamsTest() {
        RegisterGameTypes();
        base.defaultHealth = 100;  // 100 + 20 per level above 1
        base.defaultDamage = 10;   // 10 + 4 per level above 1
        League::LeagueProgressInstaller::LeagueData wooden;
        wooden.leagueScoreMaxValue = 10;
        progress.leagueDatas.push_back({League::LeagueType::Type::Wooden, wooden});
        progress.maximumPossibleLeague = League::LeagueType::Type::Wooden;

        // A matched opponent whose levels the league's band caps at 2, who
        // always aims ideally, releases 4 m out and aims at the far point.
        Characters::AiLeaguePower row;
        row.aiProbability = {{CharacterAiComplexity::WeakAi, 0},
                             {CharacterAiComplexity::MiddleAi, 1},
                             {CharacterAiComplexity::StrongAi, 0}};
        row.idealAccuracyProbabilityChance = {{CharacterAiComplexity::WeakAi, 0},
                                              {CharacterAiComplexity::MiddleAi, 1},
                                              {CharacterAiComplexity::StrongAi, 0}};
        row.minAiLevel = 1;
        row.maxAiLevel = 2;
        table.PowerTable = {{League::LeagueType::Type::Wooden, row}};
        Characters::TrapPointDistanceUseProbability middle;
        middle.MediumTrapPointDistance = 4;
        middle.MediumTrapPointDistanceUseProbability = 1;
        middle.trapPointTypeUseProbabilityChance = {{TrapPointType::NearestPoint, 0},
                                                    {TrapPointType::MiddlePoint, 0},
                                                    {TrapPointType::FarPoint, 1}};
        table.trapPointDistanceUseProbability = {{CharacterAiComplexity::MiddleAi, middle}};

        auto levels = prefs.LoadValue<Characters::PlayerParametersProgressSaveState>();
        levels->SetHealthProgressLevel(4);
        levels->SetPowerProgressLevel(3);
    }

    Characters::CharacterBaseParameters base;
    Tests::FakePreferenceManager prefs;
    Currency::CurrencyService currency{prefs};
    League::LeagueProgressInstaller::LeagueProgress progress;
    Characters::AiLeaguePowerTable table;
    Tests::FakeStatisticsService statistics;
};

TEST_F(AutopilotCalculatableParamsTest, HealthIsThePlayersAndTheBrainsDrawsAComputerFighters) {
    const AutopilotCalculatableParams params(base, currency, progress, prefs, table, statistics);
    const Characters::PlayerCharacterCalculatableParams player(base, prefs);

    // The player's upgrades, not the computer roll's capped levels.
    EXPECT_EQ(params.Health(), player.Health());
    EXPECT_EQ(params.Damage(), player.Damage());
    EXPECT_EQ(params.Health(), 160);
    EXPECT_EQ(params.Damage(), 18);
    EXPECT_EQ(params.AiRoll().Health(), 120);

    // The draws the player's own tuning leaves at zero.
    EXPECT_EQ(player.DistanceToDrop(), 0);
    EXPECT_EQ(params.DistanceToDrop(), 4);
    EXPECT_EQ(params.Accuracy(), 1);
    EXPECT_EQ(params.WeaponPickupSelectionProbability(), 1);
    EXPECT_EQ(params.TrapPointType(), TrapPointType::FarPoint);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Brawnex::App
