// Fighter parameters: the calculator's health, power and cost tables, the
// saved upgrade levels, the player's calculated parameters and the shipped
// fighter settings asset.

#include "fighters/parameters/CharacterParametersCalculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/json/JsonCodec.h"
#include "engine/scene/SceneManager.h"
#include "fighters/CharacterControl.h"
#include "fighters/FighterTypes.h"
#include "fighters/installers/GameSettingsInstaller.h"
#include "fighters/parameters/PlayerCharacterCalculatableParams.h"
#include "fighters/parameters/PlayerParametersProgressSaveState.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameErrors.h"
#include "tests/support/services/FakePreferenceManager.h"

namespace Brawnex::Characters::test {
namespace {

// Sets just the fields that the calculator's tables start from; the rest of the record keeps its
// defaults. The upgrade costs default to 0, so the health and power tests can leave them out.
CharacterBaseParameters Base(int health, int damage, float multiplier, int healthCost = 0,
                             int powerCost = 0) {
    CharacterBaseParameters p;
    p.defaultHealth = health;
    p.defaultDamage = damage;
    p.damageMultiplier = multiplier;
    p.healthUpgradeStarterCost = healthCost;
    p.damageUpgradeStarterCost = powerCost;
    return p;
}

// The rows fit health that grows by 20 per level from a base of 100, and power that starts at
// damage x multiplier and grows by 40% of that start per level, rounded last. With 10 x 1.25,
// level 3 is 12.5 + 2 x 5 = 22.5, giving 23; with 10 x 1.0, level 4 is 10 + 3 x 4 = 22.
TEST(CharacterParametersCalculatorTest, HealthAndPowerByLevel) {
    struct Case {
        int health, damage;
        float multiplier;
        int level, expectedHealth, expectedPower;
    };
    // The ties matter most here: rounding to even would turn 12.5 into 12 and 22.5 into 22, while
    // the table demands 13 and 23.
    const Case cases[] = {
        {100, 10, 1.25f, 1, 100, 13},                             // 12.5 rounds half up
        {100, 10, 1.25f, 2, 120, 18},                             // 17.5
        {100, 10, 1.25f, 3, 140, 23},                             // 22.5
        {100, 10, 1.0f, 4, 160, 22},  {50, 10, 0.05f, 1, 50, 0},  // 0.5 is below 1: truncated
        {50, 10, 0.17f, 1, 50, 2},                                // 1.7 rounds up
        {50, 10, 0.124f, 1, 50, 1},                               // 1.24 truncates
    };
    for (const Case& c : cases) {
        const CharacterParametersCalculator calculator(Base(c.health, c.damage, c.multiplier));
        EXPECT_EQ(calculator.HealthValue(c.level), c.expectedHealth) << c.level;
        EXPECT_EQ(calculator.PowerValue(c.level), c.expectedPower)
            << c.multiplier << " at level " << c.level;
    }
}

// Each cost builds on the previous cost after its rounding, not on the exact product. 1300 + 130 =
// 1430 becomes 1500, whereas 1000 x 1.1 x 1.1 x 1.1 = 1331 would give only 1400. The level 1 cost
// is the starter cost as it stands, so 250 is not rounded up to 300.
TEST(CharacterParametersCalculatorTest, UpgradeCostsGrowByATenthRoundedUpToHundreds) {
    const CharacterParametersCalculator calculator(Base(100, 10, 1, 1000, 250));
    const int health[] = {1000, 1100, 1300, 1500, 1700, 1900, 2100, 2400};
    for (int level = 1; level <= 8; ++level)
        EXPECT_EQ(calculator.HealthUpgradeCost(level), health[level - 1]) << level;
    // 250 -> 275 (25 added, rounded up to 300) -> 330 -> 400.
    const int power[] = {250, 300, 400, 500};
    for (int level = 1; level <= 4; ++level)
        EXPECT_EQ(calculator.PowerUpgradeCost(level), power[level - 1]) << level;
    // A starter cost of 0 must stay 0 at later levels: a tenth of nothing adds nothing, and the
    // rounding must not lift it to 100.
    const CharacterParametersCalculator free(Base(100, 10, 1, 0, 0));
    for (int level : {1, 2, 10}) EXPECT_EQ(free.HealthUpgradeCost(level), 0);
}

// Values between -1 and 1 become 0 even with half up, and negative values lose their fraction, so
// -2.7 gives -2 and not -3. The flag makes a difference from 1 upwards: 2.5 gives 3 with it and 2
// without it.
TEST(CharacterParametersCalculatorTest, RoundingOfTheSpecialForm) {
    struct Case {
        float value;
        bool halfUp;
        int expected;
    };
    for (const Case c :
         {Case{0.9f, true, 0}, Case{-0.7f, true, 0}, Case{2.5f, true, 3}, Case{2.5f, false, 2},
          Case{2.49f, true, 2}, Case{-2.5f, true, -2}, Case{-2.7f, true, -2}})
        EXPECT_EQ(CharacterParametersCalculator::RoundToInt(c.value, c.halfUp), c.expected)
            << c.value << (c.halfUp ? " half up" : "");
}

TEST(PlayerParametersProgressSaveStateTest, LevelsBelowTwoAreStoredAsOne) {
    PlayerParametersProgressSaveState state;
    EXPECT_EQ(state.HealthProgressLevel(), 1);
    // Only the first pair names its type; the braced ones after it take the same type. One state
    // object is reused, so each write must replace the level left by the previous one.
    for (const auto& [written, stored] : {std::pair{0, 1}, {-3, 1}, {1, 1}, {2, 2}, {7, 7}}) {
        state.SetHealthProgressLevel(written);
        state.SetPowerProgressLevel(written);
        EXPECT_EQ(state.HealthProgressLevel(), stored) << written;
        EXPECT_EQ(state.PowerProgressLevel(), stored) << written;
    }
}

class FighterSettingsTest : public engine::test::EngineFixture {
protected:
    // The test framework builds a new fixture for each test, so both registrations are done before
    // any test body loads an asset or a scene.
    FighterSettingsTest() {
        RegisterGameTypes();
        RegisterFighterTypes();
    }
};

// Follows the levels from the saved record to the player's values. Health level 3 gives 100 + 2 x
// 20 = 140, and power level 2 gives 12.5 + 5 = 17.5, rounded to 18. The two levels differ so that
// a mix-up of health and power would show.
TEST_F(FighterSettingsTest, SavedLevelsGiveThePlayersHealthAndDamage) {
    Tests::FakePreferenceManager prefs;
    const CharacterBaseParameters base = Base(100, 10, 1.25f);
    {
        PlayerCharacterCalculatableParams fresh(base, prefs);  // no record yet: level 1
        EXPECT_EQ(fresh.Health(), 100.0f);
        EXPECT_EQ(fresh.Damage(), 13.0f);
        EXPECT_EQ(fresh.Accuracy(), 0.0f);
    }
    auto state = prefs.LoadValue<PlayerParametersProgressSaveState>();
    // The test has written no level yet, but exactly one save of the record must have happened by
    // now. The count is looked up by the record's full type name, so renaming the type or its
    // namespace changes the key.
    ASSERT_EQ(prefs.SaveCount("Brawnex.Characters.PlayerParametersProgressSaveState"), 1);
    state->SetHealthProgressLevel(3);
    state->SetPowerProgressLevel(2);
    // Built only after the levels are set. The test calls no save of its own, so the new levels
    // have to reach this object through the preference manager.
    PlayerCharacterCalculatableParams upgraded(base, prefs);
    EXPECT_EQ(upgraded.Health(), 140.0f);
    EXPECT_EQ(upgraded.Damage(), 18.0f);

    // Pins the saved form of the record: these two field names and plain integers. A renamed or
    // added field would change what is written and fail the comparison.
    engine::JsonWriteContext ctx;
    engine::Json saved;
    engine::WriteFields(saved, *state, ctx);
    EXPECT_EQ(saved, engine::Json::parse(R"({"healthProgressLevel": 3, "powerProgressLevel": 2})"));
}

TEST_F(FighterSettingsTest, TheShippedSettingsLoadAndBindTheirRecords) {
    auto settings = engine::Assets::Load<GameSettingsInstaller>("GameSettingsInstaller");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(::engine::test::GameErrors(log()).empty());
    const PlayerInstaller::Settings& player = settings->PlayerSettings;
    ASSERT_NE(player.FighterTemplate(), nullptr);
    EXPECT_EQ(player.FighterTemplate()->gameObject()->name(), "Fighter");
    // The player and the four computer-controlled records are held to the same minimum: a zero
    // left in health, damage, move speed or attack distance of any one of them fails here.
    for (const CharacterBaseParameters* p :
         {&player.PlayerCharacterBaseParameters(), &player.AiCharacterBaseParameters(),
          &player.AiTutorialCharacterParameters(), &player.AiWeakTutorialCharacterParameters(),
          &player.AiStrongTutorialCharacterParameters()}) {
        EXPECT_GT(p->DefaultHealth(), 0);
        EXPECT_GT(p->DefaultDamage(), 0);
        EXPECT_GT(p->DefaultMoveSpeed(), 0.0f);
        EXPECT_GT(p->AttackDistance(), 0.0f);
    }
    EXPECT_GT(settings->characterAiSkinsSettings.AiSkinsProbabilities.Count(), 0);

    // Installing the loaded settings must bind their nested records as types of their own.
    // Comparing the resolved values with the asset's shows that the container serves the loaded
    // data and not default-built records.
    engine::DiContainer container;
    container.InstallInstance(*settings);
    EXPECT_EQ(container.Resolve<PlayerInstaller::Settings>()->FighterTemplate(),
              player.FighterTemplate());
    EXPECT_EQ(container.Resolve<ColliderParameters>()->HeadMinimalMagnitude(),
              settings->characterColliderParameters.HeadMinimalMagnitude());
    // Checks only that the binding exists and resolves; the skin entries themselves are counted
    // above.
    EXPECT_NO_THROW(container.Resolve<CharacterAiSkinsSettings>());
}

// A tail-style carrier lets go only after a swing of at least
// minimalDegreesForDropItem physics steps: a victim of any kind must stay
// knocked out in its hands for longer, and carrying must not wake it sooner
// than lying free.
TEST_F(FighterSettingsTest, EveryKindStaysKnockedOutWhileCarriedLongerThanAnySwing) {
    auto settings = engine::Assets::Load<GameSettingsInstaller>("GameSettingsInstaller");
    ASSERT_NE(settings, nullptr);
    // Starts from the general value and takes the maximum over the per-type ones. Despite the name
    // it ends as the largest of the minimum swings, so a limit that holds for it holds for every
    // listed type.
    float shortestSwingSteps = settings->aiInputParameters.MinimalDegreesForDropItem();
    for (const auto& entry : settings->aiInputParametersByType)
        shortestSwingSteps = std::max(shortestSwingSteps, entry.Value.MinimalDegreesForDropItem());
    // The setting counts physics steps, so it is turned into seconds before it is compared with
    // wake-up times. At a step of 0.02 s, 100 steps would be 2 s.
    const float shortestSwing = shortestSwingSteps * engine::Time::fixedDeltaTime();
    const PlayerInstaller::Settings& player = settings->PlayerSettings;
    const std::pair<const char*, const CharacterBaseParameters*> kinds[] = {
        {"player", &player.PlayerCharacterBaseParameters()},
        {"computer", &player.AiCharacterBaseParameters()},
        {"tutorial", &player.AiTutorialCharacterParameters()},
        {"weak tutorial", &player.AiWeakTutorialCharacterParameters()},
        {"strong tutorial", &player.AiStrongTutorialCharacterParameters()}};
    for (const auto& [name, p] : kinds) {
        SCOPED_TRACE(name);
        // The multiplier is a divisor below, so zero must stop the test first.
        ASSERT_GT(p->WakeUpGrabTimeMultiplier(), 0.0f);
        // A multiplier speeds waking up, as the time is divided by it. The one for being carried
        // may therefore equal the one for lying free but not exceed it.
        EXPECT_LE(p->WakeUpGrabTimeMultiplier(), p->WakeUpTimeMultiplier());
        // Demands twice the swing time as a margin. A wake-up time of 6 s with a multiplier of 0.5
        // lasts 12 s in the hands, which would cover swings of just under 6 s.
        EXPECT_GT(p->WakeUpTime() / p->WakeUpGrabTimeMultiplier(), 2 * shortestSwing);
    }
}

// Complements the hand-built container above: here the scene's own context has to provide the
// bindings, and they must be there as soon as the load returns, with no frame run in between.
TEST_F(FighterSettingsTest, TheGameSceneBindsTheFighterSettings) {
    engine::SceneManager::LoadScene("Game");
    engine::SceneContext* context = engine::SceneContext::FindByName("Game");
    ASSERT_NE(context, nullptr);
    // A missing binding comes back as null here, so it is reported as a failed check.
    auto settings = context->Container()->TryResolve<PlayerInstaller::Settings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_NE(settings->FighterTemplate(), nullptr);
    EXPECT_NE(context->Container()->TryResolve<ColliderParameters>(), nullptr);
    EXPECT_TRUE(::engine::test::GameErrors(log()).empty());
}

}  // namespace
}  // namespace Brawnex::Characters::test
