// Target selection: the candidate lists (ignore zones, the dead, held
// weapons, the player's fighter last), the choice between the nearest enemy
// and the nearest weapon, and the reassignment the worker halves call.

#include "ai/states/AiCharacterTargetSelectionState.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/ai/AiStatesFixture.h"
#include "tests/support/fighters/FakeHeldItems.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

class AiTargetSelection : public AiStatesFixture {};

enum class Chosen { Enemy, Weapon, Nothing };

struct SelectionCase {
    const char* name;
    float enemyDistance;                  // < 0: no enemy
    std::optional<float> weaponDistance;  // none: no weapon
    bool enemyUnconscious = false;
    bool holdsItem = false;
    float weaponPickupProbability = 1;
    float playerSelectionProbability = 1;
    float weaponSelectionProbability = 1;
    Chosen chosen = Chosen::Enemy;
    // A weapon chosen with an enemy within reassign range: the pick-up's
    // first worker half, started at the end of the step, takes the enemy.
    bool reassigned = false;
};

class AiTargetSelectionTable : public AiStatesFixture,
                               public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(AiTargetSelectionTable, ChoosesTheNearestEnemyOrWeaponByTheOdds) {
    const SelectionCase& c = GetParam();
    StatesFighter* enemy = nullptr;
    if (c.enemyDistance >= 0) {
        enemy = &Enemy("Enemy", {c.enemyDistance, 0, 0});
        if (c.enemyUnconscious) enemy->KnockOut();
        Enemy("FartherEnemy", {c.enemyDistance + 4, 0, 0});
    }
    FakeArenaWeapon* weapon = nullptr;
    if (c.weaponDistance) {
        weapon = &Weapon("Weapon", {0, 0, *c.weaponDistance});
        Weapon("FartherWeapon", {0, 0, *c.weaponDistance + 4});
    }
    calculatable.weaponPickup = c.weaponPickupProbability;
    parameters.SetPlayerSelectionProbability(c.playerSelectionProbability);
    parameters.SetWeaponSelectionProbability(c.weaponSelectionProbability);
    Ai& ai = MakeAi({0, 0, 0});
    PlainItem bat;
    if (c.holdsItem) ai.fighter->hands.held = &bat;

    Steps(1);  // the battle starts: selection begins and chooses at once
    switch (c.chosen) {
        case Chosen::Enemy:
            EXPECT_EQ(ai.Current(), ai.fight.get());
            EXPECT_EQ(ai.selection->PlayerTarget(), enemy);
            EXPECT_EQ(ai.fight->CharacterTarget(), enemy);
            break;
        case Chosen::Weapon:
            EXPECT_EQ(ai.Current(), ai.pickupWeapon.get());
            EXPECT_EQ(ai.selection->WeaponTarget(), weapon);
            EXPECT_EQ(ai.selection->PlayerTarget(), c.reassigned ? enemy : nullptr);
            break;
        case Chosen::Nothing:
            EXPECT_EQ(ai.Current(), ai.selection.get());
            EXPECT_EQ(ai.fighter->motionFake.lastMove, Vector3::zero());
            break;
    }
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiTargetSelectionTable,
    ::testing::Values(
        SelectionCase{"NothingToChoose", -1, std::nullopt, false, false, 1, 1, 1, Chosen::Nothing},
        SelectionCase{"OnlyAWeapon", -1, 5.0f, false, false, 1, 1, 1, Chosen::Weapon},
        SelectionCase{"OnlyAnEnemy", 3, std::nullopt, false, false, 1, 0, 0, Chosen::Enemy},
        // A nearer weapon loses to an unconscious enemy, full hands or no weapon chance.
        SelectionCase{"UnconsciousEnemy", 3, 1.0f, true, false, 1, 0, 1, Chosen::Enemy},
        SelectionCase{"HoldingAnItem", 3, 1.0f, false, true, 1, 0, 1, Chosen::Enemy},
        SelectionCase{"WeakDifficulty", 3, 1.0f, false, false, 0, 0, 1, Chosen::Enemy},
        SelectionCase{"NearerEnemyWins", 1, 3.0f, false, false, 1, 1, 1, Chosen::Enemy},
        SelectionCase{"NearerEnemyLosesItsChance", 1, 3.0f, false, false, 1, 0, 1, Chosen::Weapon,
                      true},
        SelectionCase{"NearerWeaponWins", 3, 1.0f, false, false, 1, 1, 1, Chosen::Weapon},
        SelectionCase{"NearerWeaponLosesItsChance", 3, 1.0f, false, false, 1, 1, 0, Chosen::Enemy},
        // A tie falls to the weapon chance, whatever the enemy chance.
        SelectionCase{"TieTakesTheWeapon", 2, 2.0f, false, false, 1, 1, 1, Chosen::Weapon, true},
        SelectionCase{"TieLeavesTheWeapon", 2, 2.0f, false, false, 1, 1, 0, Chosen::Enemy}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AiTargetSelection, CandidatesAreTheLivingEnemiesAndFreeWeaponsInTheArenaOutsideTheIgnoreZones) {
    StatesFighter& ignored = Enemy("Ignored", {1, 0, 0});
    StatesFighter& dead = Enemy("Dead", {1, 0, 1});
    dead.live.alive = false;
    StatesFighter& far = Enemy("Far", {9, 0, 0});
    StatesFighter& player = Fighter("Player", {8, 0, 0});
    battle.player = &player;
    FakeArenaWeapon& held = Weapon("Held", {0, 0, 1});
    held.taken = true;
    FakeArenaWeapon& zoned = Weapon("Zoned", {0, 0, 2});
    FakeArenaWeapon& free = Weapon("Free", {0, 0, 7});
    // Gone into a kill trap: not in the arena until its spawner brings it back.
    Weapon("Vanished", {0, 0, 3}).gameObject()->SetActive(false);
    Ai& ai = MakeAi({0, 0, 0});
    battle.OtherFighters().push_back(engine::Ref<ICharacterEntity>(ai.fighter));  // itself
    ai.selection->AddPlayerIntoIgnoreList(&ignored);
    ai.selection->AddWeaponIntoIgnoreList(&zoned);
    ai.selection->AddWeaponIntoIgnoreList(&zoned);  // once is enough
    Steps(1);

    std::vector<ICharacterEntity*> players;
    for (const auto& p : ai.selection->TargetPlayers()) players.push_back(p.entity);
    EXPECT_EQ(players, (std::vector<ICharacterEntity*>{&far, &player}));  // the player last
    std::vector<ICharacterWeapon*> weapons;
    for (const auto& w : ai.selection->TargetWeapons()) weapons.push_back(w.weapon);
    EXPECT_EQ(weapons, (std::vector<ICharacterWeapon*>{&free}));
    float d = 0;
    EXPECT_EQ(ai.selection->GetNearestEnemyTarget(d, false), &player);
    EXPECT_FLOAT_EQ(d, 64);

    // Leaving the zones makes them candidates again, at the next step.
    ai.selection->RemovePlayerFromIgnoreList(&ignored);
    ai.selection->RemoveWeaponFromIgnoreList(&zoned);
    player.KnockOut();
    Steps(1);
    EXPECT_EQ(ai.selection->TargetPlayers().size(), 3u);
    EXPECT_EQ(ai.selection->GetNearestWeapon(d), &zoned);
    EXPECT_EQ(ai.selection->GetNearestEnemyTarget(d, true), &ignored);
    ai.selection->RemovePlayerFromIgnoreList(&ignored);  // absent: nothing
}

TEST_F(AiTargetSelection, ThePlayersFighterLastInReassignRangeWinsTheReassignment) {
    StatesFighter& first = Enemy("First", {1, 0, 0});
    StatesFighter& second = Enemy("Second", {0, 0, 1.5f});
    Enemy("OutOfRange", {0, 0, -2.5f});
    StatesFighter& player = Fighter("Player", {-1.2f, 0, 0});
    battle.player = &player;
    Ai& ai = MakeAi({0, 0, 0});

    // The sync half selects the nearest; the fight's first worker half,
    // started at the end of the step, reassigns: the target is set at once,
    // before the battle's start (after the step, once the task is joined)
    // begins the fight on it.
    Steps(1);
    ASSERT_EQ(ai.Current(), ai.fight.get());
    EXPECT_EQ(ai.selection->PlayerTarget(), &player);
    EXPECT_NE(ai.selection->PlayerTarget(), &second);
    EXPECT_NE(ai.selection->PlayerTarget(), &first);
    EXPECT_EQ(ai.fight->CharacterTarget(), &player);
    // The player's fighter stays the target while the others are in range too.
    EXPECT_FALSE(ai.selection->TryReassignTarget());
    Steps(5);
    EXPECT_EQ(ai.selection->PlayerTarget(), &player);
    EXPECT_EQ(ai.fight->CharacterTarget(), &player);
}

TEST_F(AiTargetSelection, ALivingTargetInReassignRangeIsKeptUnlessThePlayersFighterComes) {
    StatesFighter& near = Enemy("Near", {1, 0, 0});
    StatesFighter& other = Enemy("Other", {0, 0, 1.5f});
    StatesFighter& player = Fighter("Player", {0, 0, -8});
    battle.player = &player;
    Ai& ai = MakeAi({0, 0, 0});

    // Two enemies in range: the one selected stays the target, step after step.
    Steps(1);
    ASSERT_EQ(ai.Current(), ai.fight.get());
    ICharacterEntity* const target = ai.selection->PlayerTarget();
    ASSERT_TRUE(target == &near || target == &other);
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        Steps(1);
        EXPECT_EQ(ai.selection->PlayerTarget(), target);
        EXPECT_EQ(ai.fight->CharacterTarget(), target);
    }
    EXPECT_FALSE(ai.selection->TryReassignTarget());

    // The player's fighter coming within range is still preferred.
    player.Place({-1.2f, 0, 0});
    Steps(3);
    EXPECT_EQ(ai.selection->PlayerTarget(), &player);
    EXPECT_EQ(ai.fight->CharacterTarget(), &player);

    // A target that leaves the range no longer holds it: the scan picks again.
    player.Place({0, 0, -8});
    Steps(1);
    ASSERT_NE(ai.selection->PlayerTarget(), &player);
    ICharacterEntity* const next = ai.selection->PlayerTarget();
    StatesFighter& leaving = next == &near ? near : other;
    StatesFighter& staying = next == &near ? other : near;
    leaving.Place({0, 0, 9});
    Steps(3);
    EXPECT_EQ(ai.selection->PlayerTarget(), &staying);
}

TEST_F(AiTargetSelection, ReassignmentTakesAnotherFreeWeaponInRangeWhenNoNewEnemyIs) {
    StatesFighter& enemy = Enemy("Enemy", {1, 0, 0});
    FakeArenaWeapon& weapon = Weapon("Weapon", {0, 0, 1.5f});
    Weapon("OutOfRange", {0, 0, -3});
    calculatable.weaponPickup = 0;  // selection itself never goes for a weapon
    Ai& ai = MakeAi({0, 0, 0});
    Steps(1);
    ASSERT_EQ(ai.selection->PlayerTarget(), &enemy);
    Steps(2);  // the fight's worker half asks; the switch lands a step later
    EXPECT_EQ(ai.selection->WeaponTarget(), &weapon);
    EXPECT_EQ(ai.Current(), ai.pickupWeapon.get());
    EXPECT_FALSE(ai.selection->TryReassignTarget());  // nothing new in range
}

TEST_F(AiTargetSelection, TheArenasSelectionOverrideSendsTheFighterToTheArenaState) {
    struct OverridingArena final : AiCharacterLocationActivityState {
        using AiCharacterLocationActivityState::AiCharacterLocationActivityState;
        bool NeedOverrideSelectionState() const override { return true; }
    };
    Enemy("Enemy", {1, 0, 0});
    Ai& ai = MakeAi({0, 0, 0}, "Ai", [&](StatesFighter& f) {
        return std::make_shared<OverridingArena>(f, parameters);
    });
    Steps(1);
    EXPECT_EQ(ai.Current(), ai.arena.get());
    EXPECT_EQ(ai.selection->PlayerTarget(), nullptr);
}

}  // namespace
}  // namespace Brawnex::Characters::test
