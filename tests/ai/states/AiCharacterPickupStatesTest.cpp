// The two approach states: walking to a weapon or a knocked-out enemy, the
// pick-up trigger within itemPickupDistance, refused pick-ups, the handlers,
// and the enemy pick-up's cooldown on the wall clock.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/ai/AiStatesFixture.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

class AiPickup : public AiStatesFixture {
protected:
    /// An AI fighter at the origin walking to `weapon`.
    Ai& GoingFor(FakeArenaWeapon& weapon) {
        Ai& ai = MakeAi({0, 0, 0});
        Steps(1);
        EXPECT_EQ(ai.Current(), ai.pickupWeapon.get());
        EXPECT_EQ(ai.selection->WeaponTarget(), &weapon);
        return ai;
    }
};

TEST_F(AiPickup, TheFighterTakesTheWeaponWithinReachThenFightsWithIt) {
    StatesFighter& enemy = Enemy("Enemy", {8, 0, 0});
    FakeArenaWeapon& weapon = Weapon("Weapon", {0, 0, 4});
    Ai& ai = GoingFor(weapon);
    Steps(2);
    EXPECT_TRUE(Near(ai.fighter->motionFake.lastMove, Vector3(0, 0, 1)));
    EXPECT_TRUE(ai.fighter->hands.attempts.empty());

    // Reach is measured in 3D: 1.2 m away, 0.8 m of it straight down, is too far.
    weapon.Place({0, -0.8f, 4});
    ai.fighter->Place({0, 0, 3.1f});
    Steps(3);
    EXPECT_TRUE(ai.fighter->hands.attempts.empty());
    ai.fighter->Place({0, 0, 3.5f});
    Steps(3);
    ASSERT_EQ(ai.fighter->hands.attempts.size(), 1u);
    EXPECT_EQ(ai.fighter->hands.attempts[0], static_cast<IPickableItemController*>(&weapon));
    weapon.taken = true;
    Steps(1);
    // Selection: with full hands it goes for the enemy.
    EXPECT_EQ(ai.Current(), ai.fight.get());
    EXPECT_EQ(ai.selection->PlayerTarget(), &enemy);
}

TEST_F(AiPickup, ARefusedPickUpLeavesTheStateAndIsTriedAgainWhileInReach) {
    FakeArenaWeapon& weapon = Weapon("Weapon", {0, 0, 0.5f});
    Ai& ai = GoingFor(weapon);
    ai.fighter->hands.accepts = false;
    Steps(7);  // a worker's trigger is taken by the same step's or the next step's main half
    EXPECT_GE(ai.fighter->hands.attempts.size(), 3u);
    EXPECT_EQ(ai.Current(), ai.pickupWeapon.get());
}

TEST_F(AiPickup, AFighterStandingOnAWeaponTooNearToTakeStepsBackIntoReach) {
    baseParameters.itemPickupBlockDistance = 0.6f;
    FakeArenaWeapon& weapon = Weapon("Weapon", {0, 0, 3});
    auto* part = weapon.gameObject()->AddComponent<engine::Rigidbody>();
    part->SetIsKinematic(true);
    weapon.bodies.Add(ItemPickablePart::MainPart, engine::Ref<engine::Rigidbody>(part));
    Ai& ai = GoingFor(weapon);
    ai.fighter->hands.accepts = false;

    // Locked hands: it walks on onto the weapon.
    ai.fighter->hands.available = false;
    ai.fighter->Place({0, 0, 2.7f});
    Steps(2);
    EXPECT_TRUE(Near(ai.fighter->motionFake.lastMove, Vector3(0, 0, 1)));
    // Free hands, but every part within the block distance: it backs away.
    ai.fighter->hands.available = true;
    Steps(2);
    EXPECT_TRUE(Near(ai.fighter->motionFake.lastMove, Vector3(0, 0, -1)));
    // Back beyond it, it heads for the weapon again.
    ai.fighter->Place({0, 0, 2.2f});
    Steps(2);
    EXPECT_TRUE(Near(ai.fighter->motionFake.lastMove, Vector3(0, 0, 1)));
    EXPECT_EQ(ai.Current(), ai.pickupWeapon.get());
}

TEST_F(AiPickup, AWeaponTakenByAnotherOrIgnoredSendsItBackToSelection) {
    FakeArenaWeapon& weapon = Weapon("Weapon", {0, 0, 4});
    Ai& ai = GoingFor(weapon);
    weapon.taken = true;
    Steps(3);
    EXPECT_EQ(ai.Current(), ai.selection.get());

    FakeArenaWeapon& other = Weapon("Other", {0, 0, 5});
    Steps(1);
    ASSERT_EQ(ai.Current(), ai.pickupWeapon.get());
    ai.selection->AddWeaponIntoIgnoreList(&other);
    Steps(3);
    EXPECT_EQ(ai.Current(), ai.selection.get());
}

TEST_F(AiPickup, AFighterHitOnItsWayFightsItsFormerEnemyAndTargetsTheAttackerNext) {
    StatesFighter& former = Enemy("Former", {9, 0, 0});
    StatesFighter& attacker = Enemy("Attacker", {-9, 0, 0});
    FakeArenaWeapon& weapon = Weapon("Weapon", {0, 0, 4});
    Ai& ai = GoingFor(weapon);
    ai.selection->SetPlayerTarget(&former);
    ai.fighter->live.onDamage.Invoke(attacker);
    EXPECT_EQ(ai.Current(), ai.fight.get());
    EXPECT_EQ(ai.fight->CharacterTarget(), &former);
    EXPECT_EQ(ai.selection->PlayerTarget(), &attacker);
    EXPECT_TRUE(ai.fighter->live.onDamage.Count() == 1);  // the fight's own handler only
}

TEST_F(AiPickup, WakingUpSendsItBackToSelection) {
    FakeArenaWeapon& weapon = Weapon("Weapon", {0, 0, 4});
    Ai& ai = GoingFor(weapon);
    weapon.taken = true;  // so that selection stays
    ai.fighter->conscious.onConscious.Invoke(*ai.fighter);
    EXPECT_EQ(ai.Current(), ai.selection.get());
}

TEST_F(AiPickup, TheEnemyPickUpFollowsItsTarget) {
    enum class Then { FightTheOther, FightTheTarget, Drop, Stays, LeavesIt };
    struct Case {
        const char* name;
        void (*change)(StatesFighter& target, StatesFighter& carrier, StatesFighter& self,
                       AiCharacterTargetSelectionState& selection);
        Then then;
    };
    using S = StatesFighter;
    using Sel = AiCharacterTargetSelectionState;
    const Case cases[] = {
        // Back in selection, the other enemy is the only one left to fight.
        {"Dead", [](S& t, S&, S&, Sel&) { t.live.alive = false; }, Then::FightTheOther},
        {"Ignored", [](S& t, S&, S&, Sel& sel) { sel.AddPlayerIntoIgnoreList(&t); },
         Then::FightTheOther},
        // Selection fights the target again, and that fight turns on its carrier.
        {"CarriedByAnother", [](S& t, S& c, S&, Sel&) { t.pickableFake.takenBy = &c; },
         Then::FightTheOther},
        {"WokeUp", [](S& t, S&, S&, Sel&) { t.conscious.conscious = true; }, Then::FightTheTarget},
        {"CarriedByItself",
         [](S& t, S&, S& s, Sel&) {
             t.pickableFake.takenBy = &s;
             s.hands.held = &t.asItem;
         },
         Then::Drop},
        {"OutOfReach",
         [](S& t, S&, S&, Sel&) {
             t.Place({6, 0, 0});
         },
         Then::Stays},
        {"HandsBusy", [](S&, S&, S& s, Sel&) { s.hands.available = false; }, Then::LeavesIt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle.OtherFighters().clear();
        StatesFighter& target = Enemy("Target", {5, 0, 0});
        StatesFighter& other = Enemy("Other", {-20, 0, 0});
        target.KnockOut();
        Ai& ai = MakeAi({0, 0, 0});
        Steps(3);  // selection, fight, then the pick-up
        ASSERT_EQ(ai.Current(), ai.pickupEnemy.get());
        c.change(target, other, *ai.fighter, *ai.selection);
        Steps(4);
        switch (c.then) {
            case Then::FightTheOther:
                EXPECT_EQ(ai.Current(), ai.fight.get());
                EXPECT_EQ(ai.fight->CharacterTarget(), &other);
                break;
            case Then::FightTheTarget:
                EXPECT_EQ(ai.Current(), ai.fight.get());
                EXPECT_EQ(ai.fight->CharacterTarget(), &target);
                break;
            case Then::Drop:
                EXPECT_EQ(ai.Current(), ai.drop.get());
                break;
            case Then::Stays:
                EXPECT_EQ(ai.Current(), ai.pickupEnemy.get());
                break;
            case Then::LeavesIt:
                EXPECT_NE(ai.Current(), ai.drop.get());
                break;
        }
        EXPECT_TRUE(ai.fighter->hands.attempts.empty());  // never within reach here
        ai.brain->DeInitialize();
        ai.brain.reset();
    }
}

TEST_F(AiPickup, TheEnemyIsTakenUpWithinReachAndARefusalIsTriedAgain) {
    StatesFighter& target = Enemy("Target", {0.8f, 0, 0.5f});
    target.KnockOut();
    Ai& ai = MakeAi({0, 0, 0});
    ai.fighter->hands.accepts = false;
    // A worker's pick-up trigger is taken by the same step's or the next step's main half.
    Steps(8);
    EXPECT_EQ(ai.Current(), ai.pickupEnemy.get());
    EXPECT_GE(ai.fighter->hands.attempts.size(), 2u);
    EXPECT_EQ(ai.fighter->hands.attempts.back(), &target.asItem);
    ai.fighter->hands.accepts = true;
    Steps(3);
    EXPECT_EQ(ai.Current(), ai.drop.get());
    EXPECT_EQ(ai.fighter->hands.held, &target.asItem);
}

TEST_F(AiPickup, TheCooldownRunsOnTheWallClockWhateverTheTimeScale) {
    parameters.SetPickupItemCooldown(3);
    Ai& ai = MakeAi({0, 0, 0});
    UseTestWallClock(ai);
    EXPECT_TRUE(ai.pickupEnemy->IsPickUpAvailable());  // no cooldown yet

    ai.pickupEnemy->ResetPickupCooldown();
    RunFrames(250);  // 5 s of game time, no wall-clock time
    EXPECT_FALSE(ai.pickupEnemy->IsPickUpAvailable());
    engine::Time::SetTimeScale(0);  // paused: the wall clock goes on
    AdvanceWallClock(2.9);
    RunFrames(5);
    EXPECT_FALSE(ai.pickupEnemy->IsPickUpAvailable());
    AdvanceWallClock(0.1);
    EXPECT_TRUE(ai.pickupEnemy->IsPickUpAvailable());
    engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace Brawnex::Characters::test
