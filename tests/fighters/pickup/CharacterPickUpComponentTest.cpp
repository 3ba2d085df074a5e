// The tail-grab hand pick-up on stub fighters: what a take and a drop do to
// the hands, fists, turning, attack, animation and events; the reach
// boundary; the refusals; the drop lock in unscaled time; and the slow motion
// of the player's throw.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/fighters/pickup/PickUpTestSupport.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

/// A game time service that records what the pick-up holds when it is asked
/// for the slow motion (the slow motion follows the thrown fighter).
struct WatchingGameTime : FakeGameTimeService {
    // The held item is read during the call itself, since a look after the drop would find empty
    // hands. Without a watched pick-up, null is recorded, so the number of entries still matches
    // the number of calls.
    void PlaySlowMoEffect() override {
        FakeGameTimeService::PlaySlowMoEffect();
        heldAtSlowMo.push_back(pickUp ? pickUp->PickedItem() : nullptr);
    }
    // Borrowed, and set after construction: the fighter needs the time service first, and its
    // pick-up exists only once the fighter is built.
    const ICharacterPickUpComponent* pickUp = nullptr;
    std::vector<IPickableItemController*> heldAtSlowMo;
};

class CharacterPickUpComponentTest : public PickUpFixture {
protected:
    // Reads the log at the moment of the call, so a test can check for silence first and for a
    // message later.
    std::vector<std::string> Errors() { return log().Texts(engine::LogLevel::Error); }
};

// The take changes hand, fist, attack, turning speed and animation, and the drop has to put each
// of them back. The fake attack counts calls, so a value of 1 also rules out a second disable or
// enable.
TEST_F(CharacterPickUpComponentTest, TakingAWeaponHoldsItInTheRightHandWithTheFistOff) {
    StubHandsFighter fighter("Taker", {0, 0, 0}, parameters, time, battle);
    TestWeapon bat("Bat", {0, 0, 1});
    std::vector<IPickableItemController*> picked;
    // Subscribed before the take, because the event is raised during it and a later listener would
    // miss it.
    fighter.pickUp->onItemPicked().Subscribe(
        [&](IPickableItemController& i) { picked.push_back(&i); });
    // The hand must start active, or the check for an inactive hand after the take would prove
    // nothing.
    ASSERT_TRUE(fighter.RightHand().IsHandActive());

    ASSERT_TRUE(fighter.pickUp->TryPickupItem(bat.controller));
    EXPECT_TRUE(fighter.pickUp->HasActiveItem());
    EXPECT_EQ(fighter.pickUp->PickedItem(), bat.controller);
    EXPECT_EQ(fighter.RightHand().PickedItem(), bat.controller);
    EXPECT_TRUE(fighter.LeftHand().IsFree());
    EXPECT_EQ(fighter.pickUp->PickUpItemControl(), &fighter.RightHand());
    EXPECT_EQ(bat.controller->ItemOwner(), fighter.Entity());
    EXPECT_FALSE(fighter.RightHand().IsHandActive());
    EXPECT_FALSE(fighter.rightFist->IsActive());
    EXPECT_TRUE(fighter.LeftHand().IsHandActive());
    EXPECT_EQ(fighter.attack->disabled, 1);
    // Turning runs at 0.6 of the normal speed while the weapon is held, and the drop sets the
    // multiplier back to 1.
    EXPECT_FLOAT_EQ(fighter.motion->rotationSpeedMultiplier, 0.6f);
    EXPECT_EQ(fighter.animation->played,
              (std::vector<std::pair<Action, bool>>{{Action::PickUp, true}}));
    EXPECT_EQ(picked, std::vector<IPickableItemController*>{bat.controller});
    EXPECT_FALSE(fighter.pickUp->IsItemPickupAvailable());  // a hand is busy
    // No charge has to build up in this pick-up: the progress is already 1 right after the take,
    // and it is still 1 after the drop.
    EXPECT_FLOAT_EQ(fighter.pickUp->DropItemAccessProgress(), 1.0f);

    std::vector<IPickableItemController*> dropped;
    fighter.pickUp->OnItemDrop().Subscribe(
        [&](IPickableItemController& i) { dropped.push_back(&i); });
    fighter.pickUp->DropCurrentItem(false);
    EXPECT_FALSE(fighter.pickUp->HasActiveItem());
    EXPECT_TRUE(fighter.RightHand().IsFree());
    EXPECT_EQ(bat.controller->ItemOwner(), nullptr);
    EXPECT_TRUE(fighter.RightHand().IsHandActive());
    EXPECT_TRUE(fighter.rightFist->IsActive());
    EXPECT_EQ(fighter.attack->enabled, 1);
    EXPECT_FLOAT_EQ(fighter.motion->rotationSpeedMultiplier, 1.0f);
    EXPECT_EQ(fighter.animation->played.back(), std::make_pair(Action::PickUp, false));
    EXPECT_EQ(dropped, std::vector<IPickableItemController*>{bat.controller});
    // The lock begins with the drop. Before it, picking up was unavailable because of the busy
    // hand; from here on, the lock is enough to prevent it.
    EXPECT_TRUE(fighter.pickUp->IsPickupLocked());
    EXPECT_FLOAT_EQ(fighter.pickUp->DropItemAccessProgress(), 1.0f);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CharacterPickUpComponentTest, AKnockedOutFighterIsTakenByItsTailAndKnowsItsCarrier) {
    StubHandsFighter carrier("Carrier", {0, 0, 0}, parameters, time, battle);
    StubHandsFighter victim("Victim", {0, 0, 1}, parameters, time, battle);
    // The same call succeeds after KnockOut with nothing moved in between, so being awake is the
    // reason for this refusal.
    EXPECT_FALSE(carrier.pickUp->TryPickupItem(victim.item));  // awake: not pickable
    victim.KnockOut();

    ASSERT_TRUE(carrier.pickUp->TryPickupItem(victim.item));
    EXPECT_EQ(carrier.RightHand().PickedItem(), victim.item);
    EXPECT_EQ(victim.pickable->TakenBy(), carrier.Entity());
    EXPECT_EQ(victim.pickable->LastTakenBy(), carrier.Entity());
    EXPECT_TRUE(victim.pickable->IsTaken());
    // A carried fighter gets PickUp with false, where a weapon gets true, so the animation depends
    // on the kind of item taken.
    EXPECT_EQ(carrier.animation->played.back(), std::make_pair(Action::PickUp, false));
    // Held by the tail: the joint on the hand's point binds the victim's tail.
    auto* joint = carrier.rightPoint->GetComponent<engine::ConfigurableJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody(), victim.tail);

    // Nobody else takes it while it is carried.
    StubHandsFighter other("Other", {1, 0, 1}, parameters, time, battle);
    // This fighter was placed 1 m from the victim, the same distance at which the carrier's take
    // succeeded, so the refusal comes from the victim being taken and not from reach.
    EXPECT_FALSE(other.pickUp->TryPickupItem(victim.item));

    carrier.pickUp->DropCurrentItem(true);
    EXPECT_EQ(victim.pickable->TakenBy(), nullptr);
    // The drop clears the present carrier but keeps the last one, so the victim still knows who
    // let it go.
    EXPECT_EQ(victim.pickable->LastTakenBy(), carrier.Entity());
    EXPECT_TRUE(carrier.RightHand().IsFree());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CharacterPickUpComponentTest, AnItemAtExactlyThePickUpDistanceCanBeTakenAHairFartherCannot) {
    const float reach = parameters.itemPickupDistance;
    // The next float above the reach is the smallest possible step beyond it. Together with the
    // cases at exactly `reach`, it pins the comparison as inclusive.
    const float farther = std::nextafter(reach, 2 * reach);
    struct Case {
        const char* name;
        Vector3 at;
        bool fighter;
        bool taken;
    };
    // Each position lies on a single axis, so its distance is simply that coordinate, with no
    // rounding from a second one.
    for (const Case& c : {Case{"weapon at reach", {0, 0, reach}, false, true},
                          Case{"weapon a hair farther", {0, 0, farther}, false, false},
                          Case{"weapon at reach sideways", {-reach, 0, 0}, false, true},
                          Case{"fighter at reach", {0, 0, reach}, true, true},
                          Case{"fighter a hair farther", {farther, 0, 0}, true, false}}) {
        SCOPED_TRACE(c.name);
        // A new taker for each case means that no drop lock or held item from the previous case
        // can affect the result.
        StubHandsFighter taker("Taker", {0, 0, 0}, parameters, time, battle);
        if (c.fighter) {
            StubHandsFighter victim("Victim", c.at, parameters, time, battle);
            victim.KnockOut();
            EXPECT_EQ(taker.pickUp->TryPickupItem(victim.item), c.taken);
            // In the refused cases nothing is held, so this is a drop with empty hands, which must
            // log no error. In the others it frees the victim before the victim is destroyed at
            // the end of the block.
            taker.pickUp->DropCurrentItem(true);
        } else {
            TestWeapon bat("Bat", c.at);
            EXPECT_EQ(taker.pickUp->TryPickupItem(bat.controller), c.taken);
            taker.pickUp->DropCurrentItem(true);
        }
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CharacterPickUpComponentTest, RefusalsAreSilentExceptANewItemWhileOneIsHeld) {
    StubHandsFighter fighter("Taker", {0, 0, 0}, parameters, time, battle);
    // Bat and axe lie 1 m away on opposite sides, both within reach, so distance can't explain a
    // refusal of either.
    TestWeapon bat("Bat", {0, 0, 1});
    TestWeapon axe("Axe", {0, 0, -1});

    EXPECT_FALSE(fighter.pickUp->TryPickupItem(nullptr));
    // The flags are changed one at a time and restored before the next check, so each refusal has
    // a single cause.
    fighter.Conscious().conscious = false;
    EXPECT_FALSE(fighter.pickUp->TryPickupItem(bat.controller));
    fighter.Conscious().conscious = true;
    fighter.live->alive = false;
    EXPECT_FALSE(fighter.pickUp->TryPickupItem(bat.controller));
    fighter.live->alive = true;
    // Its own body is never taken.
    fighter.KnockOut();
    // KnockOut makes the fighter's body pickable, and setting it conscious again lets it pick
    // things up. What is left to refuse the take is that the item is its own body.
    fighter.Conscious().conscious = true;
    EXPECT_FALSE(fighter.pickUp->TryPickupItem(fighter.item));
    EXPECT_TRUE(Errors().empty());

    ASSERT_TRUE(fighter.pickUp->TryPickupItem(bat.controller));
    // A null item is refused before the held one is reported.
    EXPECT_FALSE(fighter.pickUp->TryPickupItem(nullptr));
    EXPECT_TRUE(Errors().empty());
    // The refusal that does log: the message names the new item, the bat stays held and the axe is
    // not marked as taken.
    EXPECT_FALSE(fighter.pickUp->TryPickupItem(axe.controller));
    EXPECT_EQ(Errors(), std::vector<std::string>{"Can't pick up item Axe!"});
    EXPECT_EQ(fighter.pickUp->PickedItem(), bat.controller);
    EXPECT_FALSE(axe.controller->IsTaken());
}

TEST_F(CharacterPickUpComponentTest, AfterADropNothingIsPickedUpForTheLockTimeInUnscaledTime) {
    StubHandsFighter fighter("Taker", {0, 0, 0}, parameters, time, battle);
    TestWeapon bat("Bat", {0, 0, 1});
    // PickUpNearestItem looks for candidates among the raycast component's colliders, so the stub
    // is given the bat's box as its one result.
    fighter.raycast->colliders = {bat.box};
    fighter.pickUp->PickUpNearestItem();
    ASSERT_EQ(fighter.pickUp->PickedItem(), bat.controller);
    fighter.pickUp->DropCurrentItem(false);

    // A frame is 0.02 s unscaled, so 45 frames make 0.9 s and the 6 that follow bring it to 1.02
    // s, just past the lock. Counted in scaled time, the 51 frames would be about 0.2 s and the
    // lock would still hold.
    engine::Time::SetTimeScale(0.2f);  // slow motion does not lengthen the lock
    RunFrames(45);                     // 0.9 s of the 1 s lock
    EXPECT_FALSE(fighter.pickUp->IsItemPickupAvailable());
    fighter.pickUp->PickUpNearestItem();
    EXPECT_FALSE(fighter.pickUp->HasActiveItem());
    RunFrames(6);
    EXPECT_TRUE(fighter.pickUp->IsItemPickupAvailable());
    fighter.pickUp->PickUpNearestItem();
    EXPECT_EQ(fighter.pickUp->PickedItem(), bat.controller);
    // The time scale is static state shared by the whole engine, so it goes back to 1 before the
    // remaining steps.
    engine::Time::SetTimeScale(1.0f);

    // A direct take is not stopped by the lock; DeInitialize ends it.
    fighter.pickUp->DropCurrentItem(false);
    EXPECT_TRUE(fighter.pickUp->IsPickupLocked());
    EXPECT_TRUE(fighter.pickUp->TryPickupItem(bat.controller));
    fighter.pickUp->DropCurrentItem(false);
    fighter.pickUp->DeInitialize();
    EXPECT_FALSE(fighter.pickUp->IsPickupLocked());
    EXPECT_TRUE(fighter.pickUp->IsItemPickupAvailable());
}

TEST_F(CharacterPickUpComponentTest,
       OnlyThePlayersThrowOfAFighterStartsTheSlowMotionWhileItIsHeld) {
    struct Case {
        const char* name;
        CharacterType type;
        bool fighter;
        int slowMos;
    };
    // The second and third cases each change one thing from the first, the item or the type of
    // thrower, and each must give zero slow motions. Both conditions are therefore needed.
    for (const Case& c : {Case{"player throws a fighter", CharacterType::Player, true, 1},
                          Case{"player drops a weapon", CharacterType::Player, false, 0},
                          Case{"computer throws a fighter", CharacterType::PlayerAI, true, 0}}) {
        SCOPED_TRACE(c.name);
        // Declared before the thrower, which uses it as its time service, so it is destroyed after
        // the thrower.
        WatchingGameTime watching;
        StubHandsFighter thrower("Thrower", {0, 0, 0}, parameters, watching, battle, c.type);
        watching.pickUp = thrower.pickUp.get();
        StubHandsFighter victim("Victim", {0, 0, 1}, parameters, time, battle);
        victim.KnockOut();
        TestWeapon bat("Bat", {0, 0, -1});
        // The two branches have different pointer types, and the cast brings them to the shared
        // interface.
        IPickableItemController* item =
            c.fighter ? static_cast<IPickableItemController*>(victim.item) : bat.controller;
        ASSERT_TRUE(thrower.pickUp->TryPickupItem(item));
        thrower.pickUp->DropCurrentItem(true);
        EXPECT_EQ(watching.slowMoEffects, c.slowMos);
        if (c.slowMos) {
            // The recorded item must be the thrown fighter and not null, so the slow motion has to
            // be asked for before the hands let go.
            EXPECT_EQ(watching.heldAtSlowMo, std::vector<IPickableItemController*>{item});
        }
    }
}

TEST_F(CharacterPickUpComponentTest, TheNearestCandidateIsTakenAndAFighterBeatsAWeapon) {
    StubHandsFighter fighter("Taker", {0, 0, 0}, parameters, time, battle);
    StubHandsFighter victim("Victim", {0, 0, 1}, parameters, time, battle);
    TestWeapon bat("Bat", {0, 0, -1});
    // The bat and the victim are both 1 m away, so distance doesn't decide between them. The
    // taker's own box is in the list too and must not be chosen.
    fighter.raycast->colliders = {bat.box, fighter.itemBox, victim.itemBox};

    // The bat is in reach during this first call as well, yet it is not taken in place of the
    // awake victim. The failed try starts no lock, since the call after KnockOut succeeds at once.
    fighter.pickUp->PickUpNearestItem();  // the victim is awake: nothing is taken
    EXPECT_FALSE(fighter.pickUp->HasActiveItem());
    victim.KnockOut();
    fighter.pickUp->PickUpNearestItem();
    EXPECT_EQ(fighter.pickUp->PickedItem(), victim.item);
    EXPECT_FALSE(bat.controller->IsTaken());
}

}  // namespace
}  // namespace Brawnex::Characters::test
