// Force traps: the push knocks out and shoves the living only; the slowdown
// zone and its default speed on leaving; the toss pad's delayed toss, its
// pending stop across a re-entry and a carrier's drop; the sinking floor;
// the conveyor's acceleration; the pallet that waits for its last rider;
// the teleport pad.

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "tests/world/traps/TrapsTestSupport.h"
#include "world/traps/MoveDownTrap.h"
#include "world/traps/MovementTrap.h"
#include "world/traps/PalletTrap.h"
#include "world/traps/PushTrap.h"
#include "world/traps/SlowdownTrap.h"
#include "world/traps/TeleportTrap.h"
#include "world/traps/TossTrap.h"

namespace Brawnex::Traps::test {
namespace {

class ForceTrapsTest : public TrapsFixture {
protected:
    /// Lets the fighter's main body move freely, without gravity.
    static void Free(TrapFighter& fighter, float mass) {
        // A kinematic body ignores forces, so it must be released before a push can show in its
        // velocity. Gravity goes off so that the traps alone change that velocity.
        fighter.hips->SetIsKinematic(false);
        fighter.hips->SetUseGravity(false);
        fighter.hips->SetMass(mass);
    }
    static engine::Transform* Point(const std::string& name, const Vector3& at) {
        engine::GameObject* point = engine::GameObject::Create(name);
        point->transform()->SetPosition(at);
        return point->transform();
    }
    /// Outside every trap of these tests.
    static constexpr Vector3 kAway{-20, 0, 0};
};

TEST_F(ForceTrapsTest, PushKnocksOutAndShovesALivingFighterByItsMassButNotADeadOne) {
    auto* push = MakeTrap<PushTrap>("Push", {0, 1, 0}, {2, 2, 2});
    push->pushMight = 3.0f;
    push->pushDirection = {1, 0, 0};
    EXPECT_EQ(push->TrapTypes(), TrapType::Push);
    TrapFighter living("Living", kAway), dead("Dead", {-24, 0, 0});
    // Marked dead before it meets the trap; in mass, freedom and place inside the trap it matches
    // the living one, so only this can explain a different outcome.
    dead.live->alive = false;
    RunFrames(1);
    Free(living, 4.0f);
    Free(dead, 4.0f);
    // The main body is moved by itself, now that it is free, and both bodies end up inside the 2 m
    // cube in the same frame.
    living.hips->transform()->SetPosition({0, 1, 0});
    dead.hips->transform()->SetPosition({0, 1, 0.5f});
    RunFrames(1);
    EXPECT_EQ(living.conscious->knockOuts, 1);
    EXPECT_NEAR(living.hips->velocity().x, 3.0f, 1e-3f);  // impulse 3 x 4 kg over 4 kg
    EXPECT_EQ(dead.conscious->knockOuts, 0);
    EXPECT_NEAR(dead.hips->velocity().x, 0.0f, 1e-4f);
}

TEST_F(ForceTrapsTest, SlowdownSlowsOnlyWhileEnabledAndAlwaysRestoresTheDefaultOnLeaving) {
    auto* slow = MakeTrap<SlowdownTrap>("Sand", {0, 1, 0}, {2, 2, 2});
    slow->slowdownSpeedMultiplier = 0.4f;
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        slow->SetTrapEnabled(enabled);
        TrapFighter fighter(enabled ? "On" : "Off", kAway, 0.9f);
        // 0.7 differs from both the trap's 0.4 and the fighter's default of 0.9, so the checks can
        // tell slowed, untouched and restored apart.
        fighter.motion->moveSpeedMultiplier = 0.7f;
        RunFrames(1);
        fighter.MoveTo({0, 0, 0});
        RunFrames(1);
        EXPECT_FLOAT_EQ(fighter.motion->moveSpeedMultiplier, enabled ? 0.4f : 0.7f);
        fighter.MoveTo(kAway);
        RunFrames(1);
        // A disabled trap did not slow the fighter, yet leaving it still sets the default: 0.7
        // becomes 0.9. A multiplier set by something else is lost on the way out.
        EXPECT_FLOAT_EQ(fighter.motion->moveSpeedMultiplier, 0.9f);
        // Switched off so that this fighter takes no part in the second pass.
        fighter.control->gameObject()->SetActive(false);
    }
}

class TossTrapTest : public ForceTrapsTest {
protected:
    // The pad is made by its member initialiser, so it exists before this body sets it up. The
    // frame at the end lets it start before a test moves a fighter onto it.
    TossTrapTest() {
        toss->tossForce = {0, 6, 2};
        toss->delayBeforeToss = 0.3f;
        toss->unsleepDelay = 1.0f;
        toss->targetPointsTransforms = {Point("Landing", {8, 0, 0})};
        RunFrames(1);
    }
    TossTrap* toss = MakeTrap<TossTrap>("Pad", {0, 1, 0}, {2, 2, 2});
};

TEST_F(TossTrapTest, TossesAfterItsDelayAndStopsTheFlightAfterTheUnsleepDelay) {
    toss->SetTrapEnabled(false);  // a pad tosses all the same
    TrapFighter fighter("Jumper", kAway);
    RunFrames(1);
    fighter.MoveTo({0, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(toss->IsTossPending(fighter.Control()));
    EXPECT_TRUE(toss->IsStopPending(fighter.Control()));
    // With the entry frame this is about 0.22 s, short of the 0.3 s delay. The next step reaches
    // 0.34 s, just past it.
    Seconds(0.2f);
    EXPECT_TRUE(fighter.toss->flights.empty());
    Seconds(0.12f);
    ASSERT_EQ(fighter.toss->flights.size(), 1u);
    EXPECT_EQ(fighter.toss->flights[0].to, (Vector3{8, 0, 0}));
    EXPECT_EQ(fighter.toss->flights[0].force, (Vector3{0, 6, 2}));
    // About 1.14 s after entry. The stop has come although the flight began at 0.3 s, so the
    // unsleep delay of 1 s counts from the entry and not from the toss, which would put it at 1.3
    // s.
    Seconds(0.8f);
    EXPECT_EQ(fighter.toss->stops, 1);
    EXPECT_FALSE(toss->IsStopPending(fighter.Control()));
    EXPECT_TRUE(toss->IsTossPending(fighter.Control()));  // kept until it leaves
}

TEST_F(TossTrapTest, LeavingBeforeTheTossCancelsItButNotTheStop) {
    TrapFighter fighter("Quick", kAway);
    RunFrames(1);
    fighter.MoveTo({0, 0, 0});
    RunFrames(2);
    fighter.MoveTo(kAway);
    RunFrames(1);
    EXPECT_FALSE(toss->IsTossPending(fighter.Control()));
    // Long enough for both times to pass: the toss stays cancelled, while the stop still comes
    // once for a fighter that never flew.
    Seconds(1.2f);
    EXPECT_TRUE(fighter.toss->flights.empty());
    EXPECT_EQ(fighter.toss->stops, 1);
}

TEST_F(TossTrapTest, ReEnteringWithAStopPendingTossesAgainAndKeepsTheOneStop) {
    TrapFighter fighter("Bouncer", kAway);
    RunFrames(1);
    fighter.MoveTo({0, 0, 0});
    Seconds(0.4f);  // tossed at 0.3 s
    ASSERT_EQ(fighter.toss->flights.size(), 1u);
    fighter.MoveTo(kAway);
    RunFrames(1);
    fighter.MoveTo({0, 0, 0});  // back at about 0.44 s, its stop due at 1 s
    // The second entry starts a new toss delay, due at about 0.44 + 0.3 = 0.74 s, and this wait
    // ends at about 0.82 s.
    Seconds(0.4f);
    EXPECT_EQ(fighter.toss->flights.size(), 2u);
    // A second stop counted from the re-entry would fall due at about 1.44 s. Waiting until about
    // 2.3 s proves that only the first was kept.
    Seconds(1.5f);
    EXPECT_EQ(fighter.toss->stops, 1);
}

TEST_F(TossTrapTest, ACarriedFighterIsDroppedByItsCarrierAndTossed) {
    TrapFighter carrier("Carrier", {-24, 0, 0}), carried("Carried", kAway);
    // The carrier stays far from the pad, so the drop has to be set off by the carried fighter's
    // own entry.
    carried.pickable->SetTakenBy(&carrier.Control());
    RunFrames(1);
    carried.MoveTo({0, 0, 0});
    RunFrames(1);
    EXPECT_EQ(carried.pickable->dropCommands, 1);
    EXPECT_FALSE(carried.pickable->IsTaken());
    Seconds(0.4f);
    EXPECT_EQ(carried.toss->flights.size(), 1u);
}

TEST_F(ForceTrapsTest, ASinkingFloorSinksWhileOccupiedAndRisesBackExactlyToItsRestHeight) {
    engine::Transform* floor = Point("Floor", {0, 0, 0});
    auto* sink = MakeTrap<MoveDownTrap>("Sink", {0, 1, 0}, {2, 2, 2});
    sink->movingElement = floor;
    // The rest point is set aside in x and z on purpose. Only its height may be used; the last
    // check would fail if the floor were drawn towards the point itself.
    sink->basePosition = Point("Rest", {5, 0, 5});
    sink->moveSpeed = 0.5f;
    sink->SetTrapEnabled(false);  // it sinks all the same
    TrapFighter fighter("Stander", kAway);
    RunFrames(1);
    fighter.MoveTo({0, 0, 0});
    // One second at 0.5 m/s sinks the floor to about -0.5. The tolerance of 0.03 allows for three
    // frames of 0.01 m.
    Seconds(1.0f);
    const float sunk = floor->position().y;
    EXPECT_NEAR(sunk, -0.5f, 0.03f);
    fighter.MoveTo(kAway);
    Seconds(0.5f);
    EXPECT_GT(floor->position().y, sunk);
    // The way back takes about 1 s and 1.5 s have passed by now. The exact zero requires the last
    // step to stop at the rest height instead of overshooting it.
    Seconds(1.0f);
    EXPECT_EQ(floor->position().y, 0.0f);
    EXPECT_EQ(floor->position().x, 0.0f);
}

TEST_F(ForceTrapsTest, AConveyorAcceleratesAFighterByDirectionMightTimesHalfItsMass) {
    auto* conveyor = MakeTrap<MovementTrap>("Belt", {0, 1, 0}, {6, 2, 6});
    conveyor->SetDirectionMight({1, 0, 0.5f});
    TrapFighter fighter("Rider", {0, 0, 0});
    Free(fighter, 3.0f);
    RunFrames(1);
    ASSERT_EQ(conveyor->CarriedCount(), 1u);
    // Taken once the belt already carries the fighter, so the gain covers ten full frames: 1.5 x
    // 0.2 = 0.3 along x, half of that along z.
    const Vector3 before = fighter.hips->velocity();
    RunFrames(10);
    // 1.5 m/s^2 along x (0.75 along z) over 0.2 s, mass or not.
    const Vector3 gained = fighter.hips->velocity() - before;
    EXPECT_NEAR(gained.x, 0.3f, 1e-3f);
    EXPECT_NEAR(gained.z, 0.15f, 1e-3f);

    // Disabling the belt ends the push but does not brake the rider: the speed gained so far
    // stays.
    conveyor->SetTrapEnabled(false);
    const Vector3 still = fighter.hips->velocity();
    RunFrames(5);
    EXPECT_NEAR((fighter.hips->velocity() - still).magnitude(), 0.0f, 1e-4f);
}

TEST_F(ForceTrapsTest, APalletReturnsOnlyAfterBothRidersHaveLeft) {
    engine::Transform* pallet = Point("Pallet", {0, 0, 0});
    auto* trap = MakeTrap<PalletTrap>("PalletTrap", {0, 1, 0}, {3, 2, 3});
    trap->objectTransform = pallet;
    trap->idlePosition = Point("Idle", {0, 0, 0});
    trap->moveEndPosition = Point("End", {0, 0, 4});
    trap->duration = 0.5f;
    TrapFighter first("First", kAway), second("Second", {-24, 0, 0});
    RunFrames(1);
    first.MoveTo({0, 0, 0});
    second.MoveTo({0.5f, 0, 0});
    Seconds(0.6f);
    EXPECT_NEAR(pallet->position().z, 4.0f, 1e-4f);
    EXPECT_EQ(trap->CharactersCount(), 2u);
    first.MoveTo(kAway);
    // Longer than the 0.5 s a return would take, so a pallet that left with the first rider would
    // be well on its way.
    Seconds(0.6f);
    EXPECT_NEAR(pallet->position().z, 4.0f, 1e-4f);
    second.MoveTo({-24, 0, 0});
    // Now 0.3 s of the 0.5 s return have passed, which catches the pallet between its ends. The
    // same wait again completes the trip.
    Seconds(0.3f);
    EXPECT_LT(pallet->position().z, 4.0f);
    Seconds(0.3f);
    EXPECT_NEAR(pallet->position().z, 0.0f, 1e-4f);
    EXPECT_EQ(trap->CharactersCount(), 0u);
    EXPECT_FALSE(trap->IsMoving());
}

TEST_F(ForceTrapsTest, ATeleportPadMovesTheMainBodyAndRaisesItsEventOnlyWhileEnabled) {
    auto* pad = MakeTrap<TeleportTrap>("Teleport", {0, 1, 0}, {2, 2, 2});
    pad->teleportPoint = Point("Exit", {10, 3, 10});
    int raised = 0;
    pad->OnTeleportObject.Subscribe([&](engine::Transform& to) {
        // Addresses are compared: the event must pass the exit's own transform, not another one at
        // the same place.
        EXPECT_EQ(&to, pad->teleportPoint.get());
        ++raised;
    });
    pad->SetTrapEnabled(false);
    TrapFighter fighter("Traveller", kAway);
    RunFrames(1);
    fighter.MoveTo({0, 0, 0});
    RunFrames(1);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(fighter.hips->transform()->position(), (Vector3{0, 1, 0}));
    // The fighter leaves before the pad is enabled, so the second visit is a fresh entry and not a
    // pad switched on under someone standing there.
    fighter.MoveTo(kAway);
    RunFrames(1);
    pad->SetTrapEnabled(true);
    fighter.MoveTo({0, 0, 0});
    RunFrames(1);
    EXPECT_EQ(raised, 1);
    // The main body lands exactly on the point. It normally rides one metre above the fighter's
    // position, but that metre is not added here: the height is 3, not 4.
    EXPECT_EQ(fighter.hips->transform()->position(), (Vector3{10, 3, 10}));
}

}  // namespace
}  // namespace Brawnex::Traps::test
