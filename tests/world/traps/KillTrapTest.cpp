// Kill traps: a fighter's main body entering an enabled trap dies at once; a
// disabled trap kills whoever is still in it when it is enabled; weapons
// vanish or break; the laser station's beam switches with its trap.

#include "world/traps/KillTrap.h"

#include <gtest/gtest.h>

#include "tests/world/traps/TrapsTestSupport.h"
#include "world/traps/LaserStationKillTrap.h"

namespace Brawnex::Traps::test {
namespace {

// Exercises a kill trap in two ways: by moving bodies into its box and letting frames run, and by
// calling its entry handlers directly where the exact sequence matters. The trap's lists of
// remembered characters and items are read back to show what it is still waiting to deal with.
// Every test gets its own trap, already run for one frame, but looped cases inside a test reuse
// it, so the state one case leaves carries into the next.
class KillTrapTest : public TrapsFixture {
protected:
    // The trap already exists here, because member initializers run before this body, so both
    // values are in place before its first frame.
    KillTrapTest() {
        trap->deathType = DeathType::Type::BloodExplosion;
        trap->killSound = DeathSounds::Blades;
        RunFrames(1);
    }
    // On the x axis kInside is the middle of the box, and kOutside is 5 m short of its near face
    // at x = 1.
    static constexpr Vector3 kInside{2, 0, 0};
    static constexpr Vector3 kOutside{-4, 0, 0};

    // A 2 m box at x 1..3, y 0..2.
    KillTrap* trap = MakeTrap<KillTrap>("Saw", {2, 1, 0}, {2, 2, 2});
};

TEST_F(KillTrapTest, AFighterWhoseMainBodyEntersAnEnabledTrapDiesAtOnce) {
    TrapFighter fighter("Fighter", kOutside);
    RunFrames(1);
    // The box starts at x = 1, so a fighter standing at 0.5 reaches in without its main body, and
    // two frames of that must leave it alive.
    fighter.MoveTo({0.5f, 0, 0});  // only the arm in
    RunFrames(2);
    EXPECT_FALSE(fighter.Dead());
    fighter.MoveTo(kInside);
    RunFrames(1);
    ASSERT_EQ(fighter.live->deaths.size(), 1u);
    EXPECT_EQ(fighter.live->deaths[0].type, DeathType::Type::BloodExplosion);
    EXPECT_EQ(fighter.live->deaths[0].sound, DeathSounds::Blades);
    // An enabled trap kills on entry and remembers nobody, so a later enable finds no one left
    // over.
    EXPECT_TRUE(trap->Characters().empty());
}

TEST_F(KillTrapTest, ADisabledTrapKillsWhoeverIsStillInItWhenEnabled) {
    struct Case {
        const char* name;
        bool leavesFirst;
        bool dies;
    };
    for (const Case& c : {Case{"stays", false, true}, Case{"leaves first", true, false}}) {
        SCOPED_TRACE(c.name);
        // The previous case ended with the trap enabled, so it is switched off again before this
        // fighter can enter.
        trap->SetTrapEnabled(false);
        TrapFighter fighter(c.name, kOutside);
        RunFrames(1);
        fighter.MoveTo(kInside);
        RunFrames(2);
        EXPECT_FALSE(fighter.Dead());
        EXPECT_EQ(trap->Characters().size(), 1u);
        if (c.leavesFirst) {
            fighter.MoveTo(kOutside);
            RunFrames(1);
        }
        // No frame runs between this call and the check, so the kill has to happen inside
        // SetTrapEnabled. A fighter that walked out was forgotten on its exit and survives.
        trap->SetTrapEnabled(true);
        EXPECT_EQ(fighter.Dead(), c.dies);
        if (c.dies) {
            ASSERT_EQ(fighter.live->deaths.size(), 1u);
            EXPECT_EQ(fighter.live->deaths[0].type, DeathType::Type::BloodExplosion);
        }
        EXPECT_TRUE(trap->Characters().empty());
        // The fighter of the first case is still in the box, so it is removed and a frame is run
        // before the next case starts.
        engine::Object::Destroy(fighter.control->gameObject());
        RunFrames(1);
    }
}

TEST_F(KillTrapTest, EnablingKillsOnlyTheRememberedFightersStillAlive) {
    trap->SetTrapEnabled(false);
    TrapFighter alive("Alive"), dead("Dead");
    // Only the flag is cleared and no death is recorded, so an empty deaths list later proves that
    // the trap passed this fighter over.
    dead.live->alive = false;
    trap->OnCharacterTrapIn(alive.Control());
    trap->OnCharacterTrapIn(alive.Control());  // remembered once
    // Being dead does not keep a fighter off the list: one entry for Alive despite its two calls,
    // plus one for Dead, gives 2. Whether a fighter lives matters only when the trap is enabled.
    trap->OnCharacterTrapIn(dead.Control());
    EXPECT_EQ(trap->Characters().size(), 2u);
    trap->SetTrapEnabled(false);  // disabling again changes nothing
    EXPECT_EQ(trap->Characters().size(), 2u);
    trap->SetTrapEnabled(true);
    EXPECT_EQ(alive.live->deaths.size(), 1u);
    EXPECT_TRUE(dead.live->deaths.empty());
    // Enabling a trap that is already enabled must not kill again, so the count stays at 1.
    trap->SetTrapEnabled(true);
    EXPECT_EQ(alive.live->deaths.size(), 1u);
}

// The weapon is picked up and dropped outside the box first, so it enters with no holder. One
// frame later it is inactive, has raised no onBreakItem and is not in Items, whatever the trap's
// state. Unlike a fighter, a loose weapon does not wait for the trap to be enabled.
TEST_F(KillTrapTest, AThrownWeaponVanishesWithoutBreakingEnabledOrNot) {
    Items::test::TestFighter thrower("Thrower");
    thrower.entity->transform()->SetPosition({-4, 0, 0});
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        trap->SetTrapEnabled(enabled);
        Items::WeaponController* weapon = SpawnWeapon("Hammer");
        ASSERT_NE(weapon, nullptr);
        weapon->SetStartPosition({-4, 1, 0});
        int breaks = 0;
        weapon->onBreakItem.Subscribe([&](auto&, Vector3) { ++breaks; });
        RunFrames(1);
        ASSERT_TRUE(thrower.pickUp.TryPickupItem(weapon));
        RunFrames(2);
        thrower.pickUp.DropCurrentItem(false);
        weapon->transform()->SetPosition({2, 1, 0});  // flown in
        RunFrames(1);
        EXPECT_FALSE(weapon->gameObject()->activeSelf());
        EXPECT_EQ(breaks, 0);
        EXPECT_TRUE(trap->Items().empty());
    }
}

// A held weapon is remembered on entry instead of being removed, and what happens on release
// depends on whether it is still remembered then. Carrying it out of the box takes it off the
// list.
TEST_F(KillTrapTest, AWeaponCarriedInBreaksTheFrameAfterItIsLetGoUnlessCarriedOutFirst) {
    struct Case {
        const char* name;
        bool carriedOut;
    };
    for (const Case& c : {Case{"let go inside", false}, Case{"carried out", true}}) {
        SCOPED_TRACE(c.name);
        Items::test::TestFighter holder(c.name);
        holder.entity->transform()->SetPosition({-4, 0, 0});
        Items::WeaponController* weapon = SpawnWeapon("Hammer");
        ASSERT_NE(weapon, nullptr);
        weapon->SetStartPosition({-4, 1, 0});
        std::vector<Vector3> breaks;
        weapon->onBreakItem.Subscribe([&](auto&, Vector3 at) { breaks.push_back(at); });
        RunFrames(1);
        ASSERT_TRUE(holder.pickUp.TryPickupItem(weapon));
        holder.entity->transform()->SetPosition({2, 0, 0});  // its hand in the trap
        RunFrames(10);
        EXPECT_TRUE(weapon->gameObject()->activeSelf());  // held inside: kept
        EXPECT_EQ(trap->Items().size(), 1u);
        if (c.carriedOut) {
            holder.entity->transform()->SetPosition({-4, 0, 0});
            RunFrames(10);
            EXPECT_TRUE(trap->Items().empty());
        }
        holder.pickUp.DropCurrentItem(false);
        // Dropping alone breaks nothing: the trap acts on the release in the next frame, so the
        // weapon is still active straight after the call.
        EXPECT_TRUE(weapon->gameObject()->activeSelf());
        RunFrames(1);
        if (c.carriedOut) {
            // Twenty more frames rule out a break that is merely delayed after the weapon has
            // left.
            RunFrames(20);
            EXPECT_TRUE(weapon->gameObject()->activeSelf());
            EXPECT_TRUE(breaks.empty());
        } else {
            EXPECT_FALSE(weapon->gameObject()->activeSelf());
            EXPECT_EQ(breaks, std::vector<Vector3>{Vector3(-4, 1, 0)});  // its start point
            EXPECT_TRUE(trap->Items().empty());
        }
        engine::Object::Destroy(weapon->gameObject());
        RunFrames(1);
    }
}

TEST_F(KillTrapTest, AHeldItemThatEntersASecondTimeWithoutLeavingVanishes) {
    Items::test::TestFighter holder("Holder");
    Items::WeaponController* weapon = SpawnWeapon("Bat");
    ASSERT_NE(weapon, nullptr);
    weapon->SetStartPosition({-4, 1, 0});
    RunFrames(1);
    ASSERT_TRUE(holder.pickUp.TryPickupItem(weapon));
    // Direct calls stand for two entries with no exit between them. The first only remembers the
    // held weapon; the second deactivates it at once, although the holder never let go.
    trap->OnItemTrapIn(*weapon);
    EXPECT_TRUE(weapon->gameObject()->activeSelf());
    trap->OnItemTrapIn(*weapon);
    EXPECT_FALSE(weapon->gameObject()->activeSelf());
}

TEST_F(KillTrapTest, TheLaserBeamSwitchesWithItsTrap) {
    // This box lies around z = 5, clear of the Saw, whose box ends at z = 1.
    auto* laser = MakeTrap<LaserStationKillTrap>("Laser", {-2, 1, 5}, {1, 1, 1});
    laser->boxCollider = laser->GetComponent<engine::BoxCollider>();
    RunFrames(1);
    TrapFighter fighter("Fighter");
    laser->SetTrapEnabled(false);
    EXPECT_FALSE(laser->boxCollider->enabled());
    // The handler is called directly, so the fighter is remembered even though the box collider is
    // off. Enabling then turns the collider on and kills the fighter in the same call.
    laser->OnCharacterTrapIn(fighter.Control());
    EXPECT_FALSE(fighter.Dead());
    laser->SetTrapEnabled(true);
    EXPECT_TRUE(laser->boxCollider->enabled());
    EXPECT_TRUE(fighter.Dead());
}

}  // namespace
}  // namespace Brawnex::Traps::test
