// The fight: where it points the attack and steers (the sidestep, the weapon
// orbit and its hysteresis), what it does with a knocked-out, carried or
// dead target, and its handlers (hits, picked, dropped and broken items).

#include "ai/states/AiCharacterFightState.h"

#include <gtest/gtest.h>

#include "tests/support/ai/AiStatesFixture.h"
#include "world/items/PickableItemController.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

class AiFight : public AiStatesFixture {
protected:
    AiFight() { parameters.SetRotationWeaponAround(10, 0.5f, 2); }

    /// An AI fighter at the origin fighting `enemy`.
    Ai& Fighting(StatesFighter& enemy) {
        Ai& ai = MakeAi({0, 0, 0});
        Steps(1);
        EXPECT_EQ(ai.Current(), ai.fight.get());
        EXPECT_EQ(ai.fight->CharacterTarget(), &enemy);
        return ai;
    }
};

TEST_F(AiFight, PointsTheAttackAtTheEnemyWalksToItAndSidestepsWithinPunchingRange) {
    StatesFighter& enemy = Enemy("Enemy", {3, 0, 0});
    Ai& ai = Fighting(enemy);
    Steps(1);
    EXPECT_EQ(ai.fighter->attackControl.target, &enemy);
    EXPECT_GT(ai.fighter->hands.nearestCalls, 0);  // grabs what comes within reach
    EXPECT_TRUE(Near(ai.fighter->motionFake.lastMove, Vector3(1, 0, 0)));

    enemy.Place({0.8f, 0, 0});
    Steps(2);  // the copy of the poses, then the step that steers by it
    // Half a step to the fighter's right (it faces +z).
    EXPECT_TRUE(Near(ai.fighter->motionFake.lastMove, Vector3(0.5f, 0, 0)));
    EXPECT_EQ(ai.fighter->motionFake.lastRotate, ai.fighter->motionFake.lastMove);
    EXPECT_EQ(ai.Current(), ai.fight.get());
}

TEST_F(AiFight, WithAWeaponItCirclesInsideTheAttackZoneWhichItLeavesOnlyBeyondTheExit) {
    StatesFighter& enemy = Enemy("Enemy", {2.5f, 0, 0});
    FakeArenaWeapon& bat = Weapon("Bat", {0, -5, 0});
    bat.taken = true;
    Ai& ai = MakeAi({0, 0, 0});
    ai.fighter->hands.held = &bat;
    Steps(1);
    ASSERT_EQ(ai.Current(), ai.fight.get());
    const Vector3 orbit = engine::Quaternion::AngleAxis(-10, Vector3::up()) * ai.fighter->forward;
    struct Step {
        float distance;
        bool inside;
    };
    // Enter at 2, leave at 3.
    for (const Step& s : {Step{2.5f, false}, Step{1.9f, true}, Step{2.9f, true}, Step{3.1f, false},
                          Step{2.5f, false}, Step{2.0f, true}}) {
        SCOPED_TRACE(s.distance);
        enemy.Place({s.distance, 0, 0});
        Steps(3);
        EXPECT_EQ(ai.fight->IsStayInWeaponAttackZone(), s.inside);
        const RecordingMotion& motion = ai.fighter->motionFake;
        if (s.inside) {
            EXPECT_TRUE(Near(motion.lastMove, orbit * 0.5f));
            EXPECT_TRUE(Near(motion.lastRotate, orbit * 2.0f));
        } else {
            EXPECT_TRUE(Near(motion.lastMove, Vector3(1, 0, 0)));
        }
    }
}

TEST_F(AiFight, WithAWeaponPressedAgainstTheTargetItBacksOffWhileItKeepsTurning) {
    // Two armed fighters orbiting in contact turned together and their swings
    // never struck: within half the punching range the walk leads away from
    // the target.
    StatesFighter& enemy = Enemy("Enemy", {1.5f, 0, 0});
    FakeArenaWeapon& bat = Weapon("Bat", {0, -5, 0});
    bat.taken = true;
    Ai& ai = MakeAi({0, 0, 0});
    ai.fighter->hands.held = &bat;
    Steps(3);
    ASSERT_EQ(ai.Current(), ai.fight.get());
    ASSERT_TRUE(ai.fight->IsStayInWeaponAttackZone());
    const Vector3 orbit = engine::Quaternion::AngleAxis(-10, Vector3::up()) * ai.fighter->forward;
    struct Case {
        Vector3 enemyAt;
        Vector3 walk;
    };
    for (const Case& c : {Case{{0.4f, 0, 0}, {-1, 0, 0}}, Case{{0, 0, -0.3f}, {0, 0, 1}},
                          Case{{0, 0, 0}, -ai.fighter->forward}, Case{{0.7f, 0, 0}, orbit}, Case{{1.5f, 0, 0}, orbit}}) {
        SCOPED_TRACE(c.enemyAt.x + c.enemyAt.z);
        enemy.Place(c.enemyAt);
        Steps(2);
        EXPECT_TRUE(ai.fight->IsStayInWeaponAttackZone());
        EXPECT_TRUE(Near(ai.fighter->motionFake.lastMove, c.walk * 0.5f));
        EXPECT_TRUE(Near(ai.fighter->motionFake.lastRotate, orbit * 2.0f));
    }
}

TEST_F(AiFight, AKnockedOutTargetCarriedAwayMakesTheCarrierTheTarget) {
    StatesFighter& enemy = Enemy("Enemy", {3, 0, 0});
    StatesFighter& carrier = Enemy("Carrier", {4, 0, 0});
    Ai& ai = Fighting(enemy);
    enemy.KnockOut(&carrier);
    Steps(3);
    EXPECT_EQ(ai.Current(), ai.fight.get());
    EXPECT_EQ(ai.selection->PlayerTarget(), &carrier);
    EXPECT_EQ(ai.fight->CharacterTarget(), &carrier);
}

TEST_F(AiFight, AKnockedOutTargetIsPickedUpAfterTheHeldWeaponIsDroppedAndTheCooldown) {
    parameters.SetPickupItemCooldown(2);
    StatesFighter& enemy = Enemy("Enemy", {0.5f, 0, 0});
    FakeArenaWeapon& bat = Weapon("Bat", {0, -5, 0});
    bat.taken = true;
    Ai& ai = MakeAi({0, 0, 0});
    UseTestWallClock(ai);
    ai.fighter->hands.held = &bat;
    Steps(1);
    ASSERT_EQ(ai.Current(), ai.fight.get());

    enemy.KnockOut();
    Steps(3);
    // The weapon went down (not at once), and the cooldown holds the pick-up
    // back: the fighter goes round selection, fight and pick-up meanwhile.
    EXPECT_EQ(ai.fighter->hands.drops, std::vector<bool>{false});
    EXPECT_EQ(ai.fighter->hands.held, nullptr);
    Steps(20);
    EXPECT_TRUE(ai.fighter->hands.attempts.empty());
    EXPECT_FALSE(ai.pickupEnemy->IsPickUpAvailable());

    AdvanceWallClock(2);
    Steps(8);  // round selection and fight to the pick-up, whose trigger may take a step more
    ASSERT_EQ(ai.fighter->hands.attempts.size(), 1u);
    EXPECT_EQ(ai.fighter->hands.attempts[0], &enemy.asItem);
    EXPECT_EQ(ai.Current(), ai.drop.get());
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(AiFight, ADeadIgnoredOrGoneTargetSendsItBackToSelection) {
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        StatesFighter& enemy = Enemy("Enemy", {3, 0, 0});
        Ai& ai = Fighting(enemy);
        if (variant == 0) enemy.live.alive = false;
        if (variant == 1) ai.selection->AddPlayerIntoIgnoreList(&enemy);
        if (variant == 2) battle.OtherFighters().clear();
        Steps(3);
        EXPECT_EQ(ai.Current(), ai.selection.get());
        ai.brain->DeInitialize();
        ai.brain.reset();
        battle.OtherFighters().clear();
    }
}

TEST_F(AiFight, AHitByAThirdFighterRetargetsNavigationAtOnceAndTheFightAtItsRestart) {
    StatesFighter& enemy = Enemy("Enemy", {3, 0, 0});
    StatesFighter& attacker = Enemy("Attacker", {-4, 0, 0});
    Ai& ai = Fighting(enemy);
    ai.fighter->live.onDamage.Invoke(attacker);
    EXPECT_EQ(ai.selection->PlayerTarget(), &attacker);
    EXPECT_EQ(ai.fight->CharacterTarget(), &enemy);
    EXPECT_EQ(ai.fight->TargetTransform(), attacker.transform());
    Steps(2);
    EXPECT_EQ(ai.fighter->attackControl.target, &enemy);
    EXPECT_TRUE(Near(ai.fighter->motionFake.lastMove, Vector3(-1, 0, 0)));
}

TEST_F(AiFight, AHeldItemThatBreaksSendsItBackToSelectionUnlessItWasDroppedBefore) {
    StatesFighter& enemy = Enemy("Enemy", {3, 0, 0});
    Weapon("Spare", {0, 0, 2.5f});  // beyond the reassignment, nearer than the enemy
    calculatable.weaponPickup = 0;
    Ai& ai = Fighting(enemy);
    calculatable.weaponPickup = 1;  // a new selection goes for the spare weapon

    auto* dropped =
        engine::GameObject::Create("Dropped")->AddComponent<Items::PickableItemController>();
    ai.fighter->hands.picked.Invoke(*dropped);
    ai.fighter->hands.dropped.Invoke(*dropped);
    dropped->onBreakItem.Invoke(*dropped, Vector3{});
    Steps(2);
    EXPECT_EQ(ai.Current(), ai.fight.get());

    auto* held = engine::GameObject::Create("Held")->AddComponent<Items::PickableItemController>();
    ai.fighter->hands.picked.Invoke(*held);
    held->onBreakItem.Invoke(*held, Vector3{});
    Steps(1);
    EXPECT_EQ(ai.Current(), ai.pickupWeapon.get());
    EXPECT_TRUE(ai.fighter->hands.picked.Empty());  // the fight's handlers are gone
    EXPECT_TRUE(held->onBreakItem.Empty());
}

TEST_F(AiFight, PickingUpAFighterSendsItToTheDropState) {
    StatesFighter& enemy = Enemy("Enemy", {3, 0, 0});
    Ai& ai = Fighting(enemy);
    ai.fighter->hands.picked.Invoke(enemy.asItem);
    Steps(1);
    EXPECT_EQ(ai.Current(), ai.drop.get());
}

}  // namespace
}  // namespace Brawnex::Characters::test
