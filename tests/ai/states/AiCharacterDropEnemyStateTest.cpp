// The carry to a kill trap: the tail style's swing bound and release window,
// the grab style's throw power, the release condition that a hit or a waking
// victim brings forward and that stays reached for later carries, the
// dangerous enemies, and an arena with no kill trap to carry to.

#include "ai/states/AiCharacterDropEnemyState.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "tests/support/ai/AiStatesFixture.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

class AiDrop : public AiStatesFixture {
protected:
    AiDrop() {
        parameters.SetRotationPlayerAround(6, 0.5f, 1);
        parameters.SetDropAngles(-30, 30, -10, 10);
        parameters.SetDistanceToAttackWithPickedPlayer(9);
        parameters.SetPickupItemCooldown(60);
    }

    /// An AI fighter at the origin that has taken up `victim` (knocked out
    /// within reach) and carries it.
    Ai& Carrying(StatesFighter& victim) {
        victim.KnockOut();
        Ai& ai = MakeAi({0, 0, 0});
        UntilDrop(ai);
        EXPECT_EQ(ai.fighter->hands.held, &victim.asItem);
        victim.pickableFake.takenBy = ai.fighter;
        return ai;
    }
    void UntilDrop(Ai& ai) {
        for (int i = 0; i < 8 && ai.Current() != ai.drop.get(); ++i) Steps(1);
        EXPECT_EQ(ai.Current(), ai.drop.get());
    }
    /// Steps until the fighter lets go; the number of steps, or -1 after `limit`.
    int StepsToRelease(Ai& ai, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Steps(1);
            if (!ai.fighter->hands.drops.empty()) return i;
        }
        return -1;
    }
};

TEST_F(AiDrop, ATailCarrierAtTheTrapSwingsAtLeastItsBoundOf180StepsBeforeItLetsGo) {
    battle.context.SetFightStyleType(FightStyleType::TailGrabStyle);
    // The default swing of 180 to 719 steps, and a release window that is always open.
    parameters.SetDropAngles(-180, 180, -180, 180);
    Trap("At the feet", {0, 0, 0.5f});
    StatesFighter& victim = Enemy("Victim", {0.5f, 0, 0.5f});
    Ai& ai = Carrying(victim);
    ASSERT_EQ(ai.drop->TargetTrap()->name(), "At the feet");  // the nearest
    const float bound = ai.drop->RotationBound();
    EXPECT_GE(bound, 180);
    EXPECT_LT(bound, 720);
    EXPECT_EQ(bound, std::floor(bound));

    const int steps = StepsToRelease(ai, 800);
    ASSERT_GT(steps, 0);
    EXPECT_GE(steps, 180);
    EXPECT_GE(ai.drop->RotationAroundAngle(), bound);
    EXPECT_LE(ai.drop->RotationAroundAngle(), bound + 3);  // let go within a few steps
    EXPECT_EQ(ai.fighter->hands.drops, std::vector<bool>{false});
    // It swung: the body's forward turned by the swing speed, scaled.
    const Vector3 around = engine::Quaternion::AngleAxis(-6, Vector3::up()) * Vector3(0, 0, 1);
    EXPECT_TRUE(Near(ai.fighter->motionFake.lastMove, around * 0.5f));
    Steps(2);  // holding nothing, it selects again
    EXPECT_NE(ai.Current(), ai.drop.get());

    // Every carry draws its own bound in [180, 720).
    for (int i = 0; i < 20; ++i) {
        ai.drop->OnStateBegin();
        EXPECT_GE(ai.drop->RotationBound(), 180);
        EXPECT_LT(ai.drop->RotationBound(), 720);
    }
}

// The release condition kept from an earlier carry (or a waking victim, a
// hit, enemies near) starts the swing wherever the carry is: the carrier walks
// on to the trap while it swings, and swings on the spot only once there.
TEST_F(AiDrop, ATailCarrierSwingingShortOfTheTrapWalksOnToItWhileItSwings) {
    battle.context.SetFightStyleType(FightStyleType::TailGrabStyle);
    StatesFighter& victim = Enemy("Victim", {0.5f, 0, 0.5f});
    Ai& ai = Carrying(victim);
    ASSERT_EQ(ai.drop->TargetTrap()->name(), "Kill trap");  // 30 m ahead
    victim.conscious.wakeUpProgress = 0.85f;
    Steps(3);
    ASSERT_TRUE(ai.drop->WasDropPositionReachedFlag());
    ASSERT_TRUE(ai.drop->IsRotationAroundTriggerActive());
    EXPECT_GT(ai.drop->RotationAroundAngle(), 0);                          // swinging...
    EXPECT_TRUE(Near(ai.fighter->motionFake.lastMove, Vector3(0, 0, 1)));  // ...on the way

    // At the trap the swing turns the carrier on the spot.
    ai.fighter->Place({0, 0, 29.5f});
    Steps(2);
    const Vector3 around = engine::Quaternion::AngleAxis(-6, Vector3::up()) * Vector3(0, 0, 1);
    EXPECT_TRUE(Near(ai.fighter->motionFake.lastMove, around * 0.5f));
}

TEST_F(AiDrop, TheReleaseWindowFollowsTheAccuracyDrawnForTheCarry) {
    battle.context.SetFightStyleType(FightStyleType::TailGrabStyle);
    parameters.SetDegreesForDropItem(0, 0);  // no swing needed
    struct Case {
        float accuracy;
        float bearing;  // of the victim from the trap's direction, degrees about up
        float windowMin, windowMax;
        bool canDrop;
    };
    const Case cases[] = {
        {1, 5, -10, 10, true},    {1, 20, -10, 10, false}, {1, -9, -10, 10, true},
        {0, 20, -30, 30, true},   {0, -25, -30, 30, true}, {0, 35, -30, 30, false},
        {0, -40, -30, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "accuracy " << c.accuracy << ", bearing " << c.bearing);
        battle.OtherFighters().clear();
        calculatable.accuracy = c.accuracy;
        StatesFighter& victim = Enemy("Victim", {0.5f, 0, 0.5f});
        Ai& ai = Carrying(victim);
        EXPECT_EQ(ai.drop->DropAngleMinValue(), c.windowMin);
        EXPECT_EQ(ai.drop->DropAngleMaxValue(), c.windowMax);
        // The trap is straight ahead (+z); a positive bearing turns toward +x.
        const float radians = c.bearing * 3.14159265f / 180;
        victim.asItem.position = {std::sin(radians), 0.7f, std::cos(radians)};
        Steps(2);
        EXPECT_EQ(ai.drop->IsCanDrop(), c.canDrop);
        ai.brain->DeInitialize();
        ai.brain.reset();
    }
}

TEST_F(AiDrop, AGrabCarrierLetsGoWhenItsThrowPowerIsChargedOrItsReleaseConditionIsReached) {
    battle.context.SetFightStyleType(FightStyleType::BodуGrabStyle);
    parameters.SetStartDropAfterAttackChance(1);
    StatesFighter& victim = Enemy("Victim", {0.5f, 0, 0.5f});
    StatesFighter& attacker = Enemy("Attacker", {-20, 0, 0});
    Ai& ai = Carrying(victim);
    EXPECT_EQ(ai.drop->MinimalMightValueForDrop(), 1);  // no band: full power
    ai.fighter->hands.throwPower = 0.9f;
    EXPECT_EQ(StepsToRelease(ai, 10), -1);
    EXPECT_FALSE(ai.drop->WasDropPositionReachedFlag());
    ai.fighter->hands.throwPower = 1;
    EXPECT_GT(StepsToRelease(ai, 3), 0);
    Steps(2);  // holding nothing, it selects again
    ASSERT_NE(ai.Current(), ai.drop.get());

    // A hit counts as reaching the trap, here far away: it lets go at once...
    ai.fighter->hands.drops.clear();
    ai.fighter->hands.throwPower = 0;
    ai.fighter->hands.held = &victim.asItem;
    UntilDrop(ai);
    Steps(3);
    EXPECT_TRUE(ai.fighter->hands.drops.empty());
    ai.fighter->live.onDamage.Invoke(attacker);
    EXPECT_TRUE(ai.drop->IsGetDamage());
    EXPECT_GT(StepsToRelease(ai, 3), 0);
    EXPECT_TRUE(ai.drop->WasDropPositionReachedFlag());
    Steps(2);
    ASSERT_NE(ai.Current(), ai.drop.get());

    // ...and the condition stays reached: the next carry lets go at once too.
    ai.fighter->hands.drops.clear();
    ai.fighter->hands.held = &victim.asItem;
    UntilDrop(ai);
    EXPECT_FALSE(ai.drop->IsGetDamage());
    EXPECT_GT(StepsToRelease(ai, 2), 0);
}

// The fight's grab takes any knocked-out fighter in reach, not only the
// enemy it fights: the carry is about the fighter in the hands.
TEST_F(AiDrop, AFighterGrabbedInTheMidstOfAnotherFightIsTheOneCarried) {
    battle.context.SetFightStyleType(FightStyleType::BodуGrabStyle);
    StatesFighter& foe = Enemy("Foe", {0.5f, 0, 0});
    StatesFighter& victim = Enemy("Victim", {0, 0, 3});  // beyond reassignment
    victim.KnockOut();
    Ai& ai = MakeAi({0, 0, 0});
    for (int i = 0; i < 8 && ai.Current() != ai.fight.get(); ++i) Steps(1);
    ASSERT_EQ(ai.Current(), ai.fight.get());
    ASSERT_EQ(ai.selection->PlayerTarget(), &foe);

    ai.fighter->hands.held = &victim.asItem;
    victim.pickableFake.takenBy = ai.fighter;
    ai.fighter->hands.picked.Invoke(victim.asItem);
    UntilDrop(ai);
    EXPECT_EQ(ai.selection->PlayerTarget(), &victim);
    // The awake foe does not end the carry.
    EXPECT_EQ(StepsToRelease(ai, 10), -1);
    EXPECT_EQ(ai.Current(), ai.drop.get());
}

TEST_F(AiDrop, AVictimCloseToWakingIsLetGoAndOneThatWakesEndsTheCarry) {
    battle.context.SetFightStyleType(FightStyleType::BodуGrabStyle);
    StatesFighter& victim = Enemy("Victim", {0.5f, 0, 0.5f});
    Ai& ai = Carrying(victim);
    victim.conscious.wakeUpProgress = 0.8f;
    EXPECT_EQ(StepsToRelease(ai, 5), -1);
    victim.conscious.wakeUpProgress = 0.85f;
    EXPECT_GT(StepsToRelease(ai, 3), 0);
    EXPECT_TRUE(ai.drop->WasDropPositionReachedFlag());

    battle.OtherFighters().clear();
    ai.brain->DeInitialize();
    ai.brain.reset();
    StatesFighter& other = Enemy("Other", {0.5f, 0, -0.5f});
    Ai& second = Carrying(other);
    other.conscious.conscious = true;  // awake: the carry ends and lets go
    Steps(3);
    EXPECT_NE(second.Current(), second.drop.get());
    EXPECT_FALSE(second.fighter->hands.drops.empty());
}

TEST_F(AiDrop, ATailCarrierSwingsNearDangerousEnemiesUnlessItDrewToRunAway) {
    battle.context.SetFightStyleType(FightStyleType::TailGrabStyle);
    struct Case {
        const char* name;
        int enemies;
        float distance;  // of the conscious enemies
        float runAwayOneByOne, runAwayCrowd;
        bool swings;
    };
    const Case cases[] = {
        {"OneWithin3m", 1, 2.9f, 0, 1, true},  {"OneBeyond3m", 1, 3.1f, 0, 0, false},
        {"OneButRunsAway", 1, 2, 1, 0, false}, {"TwoInACrowd", 2, 2, 1, 0, true},
        {"TwoButRunsAway", 2, 2, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle.OtherFighters().clear();
        parameters.SetRunAwayInOneByOneFightOnDropStateProbability(c.runAwayOneByOne);
        parameters.SetRunAwayInCrowdFightOnDropStateProbability(c.runAwayCrowd);
        StatesFighter& victim = Enemy("Victim", {0.5f, 0, 0.5f});
        Ai& ai = Carrying(victim);
        for (int i = 0; i < c.enemies; ++i)
            Enemy("Enemy", {i == 0 ? c.distance : -c.distance, 0, 0});
        int count = -1;
        Steps(3);
        EXPECT_EQ(ai.drop->HasDangerousEnemiesNearby(count), c.swings || c.distance < 3);
        EXPECT_EQ(ai.drop->IsRotationAroundTriggerActive(), c.swings);
        EXPECT_EQ(ai.Current(), ai.drop.get());
        ai.brain->DeInitialize();
        ai.brain.reset();
    }
}

TEST_F(AiDrop, WithNoEnabledKillTrapTheCarrierLetsGoAtOnceAndSelectsAgain) {
    enum class Arena { NoTrapsManager, NoKillTrap, KillTrapsDisabled };
    for (Arena arena : {Arena::NoTrapsManager, Arena::NoKillTrap, Arena::KillTrapsDisabled}) {
        for (FightStyleType style :
             {FightStyleType::TailGrabStyle, FightStyleType::BodуGrabStyle}) {
            SCOPED_TRACE(testing::Message() << int(arena) << " " << engine::EnumName(style));
            battle.OtherFighters().clear();
            battle.context.SetFightStyleType(style);
            auto* traps = static_cast<Traps::TrapsManager*>(trapsManager.get());
            if (arena == Arena::NoTrapsManager) trapsManager = nullptr;
            if (arena == Arena::NoKillTrap) traps->allTraps.clear();
            if (arena == Arena::KillTrapsDisabled) {
                Trap("Off", {0, 0, 5}).SetTrapEnabled(false);
                Trap("Also off", {0, 0, 1}).SetTrapEnabled(false);
            }

            StatesFighter& victim = Enemy("Victim", {0.5f, 0, 0.5f});
            victim.KnockOut();
            Ai& ai = MakeAi({0, 0, 0});
            bool carried = false;
            for (int i = 0; i < 10; ++i) {
                Steps(1);
                carried |= ai.fighter->hands.held == &victim.asItem;
            }
            EXPECT_TRUE(carried);
            EXPECT_EQ(ai.fighter->hands.held, nullptr);
            ASSERT_FALSE(ai.fighter->hands.drops.empty());
            EXPECT_FALSE(ai.fighter->hands.drops[0]);
            EXPECT_EQ(ai.fighter->hands.attempts.size(), 1u);  // not taken up again at once
            EXPECT_NE(ai.Current(), ai.drop.get());
            EXPECT_EQ(ai.drop->TargetTrap(), nullptr);
            EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
            ai.brain->DeInitialize();
            ai.brain.reset();
            trapsManager = std::shared_ptr<Traps::ITrapsManager>(traps, [](auto*) {});
        }
    }
}

}  // namespace
}  // namespace Brawnex::Characters::test
