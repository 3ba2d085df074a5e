// The active hand's cycle (wait, rise, hops over live fighters, the strike as
// a trigger, the halt after the battle's end) and the lever arm's rest zone
// with its once-per-push event.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "services/battle/BattleContext.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/world/traps/TrapsTestSupport.h"
#include "world/mechanisms/ActiveHandController.h"
#include "world/mechanisms/LevelArmControl.h"

namespace Brawnex::World::test {
namespace {

using engine::Vector3;
using Traps::test::TrapFighter;

/// The player's fighter and the others, as the battle lists them.
class FightersBattle : public Characters::test::NullBattleService {
public:
    ICharacterEntity* PlayerFighter() const override { return player; }
    // Returned by reference, so a test's assignment to others is what the hand sees on its next
    // look at the list.
    std::vector<engine::Ref<ICharacterEntity>>& OtherFighters() override { return others; }
    // The context lives only for this call. It runs the listeners by hand, so their effect can be
    // checked on the next line of a test, with no frame in between.
    void End() {
        Brawnex::BattleContext context;
        OnBattleEnd().Invoke(context, BattleResult::Victory, BattleEndReason::None);
    }

    // Not owned: a test points it at a TrapFighter of its own body, and it stays null where a test
    // names no player.
    ICharacterEntity* player = nullptr;
    std::vector<engine::Ref<ICharacterEntity>> others;
};

// MakeHand fills collider and hands the shared battle to the controller. The tests set up the
// battle first, then run time in steps measured against the hand's cycle.
class ActiveHandTest : public Traps::test::TrapsFixture {
protected:
    /// A hand at (0, 5, 0) resting at height 1 and travelling at 5: waits
    /// 1 s, rises in 0.5 s, hops in 0.5 s each, strikes in 0.2 s.
    ActiveHandController* MakeHand(int minimal, int maximum) {
        // The controller sits on one object and moves another, so the tests read the position
        // through handObjectTransform and not through the controller's own transform.
        engine::GameObject* root = engine::GameObject::Create("ActiveHand");
        engine::GameObject* hand = engine::GameObject::Create("Hand");
        // The hand starts at travel height and not at rest height, so the first wait is spent at y
        // 5 and the later ones at y 1.
        hand->transform()->SetPosition({0, 5, 0});
        collider = hand->AddComponent<engine::BoxCollider>();
        auto* h = root->AddComponent<ActiveHandController>();
        h->handObjectTransform = hand->transform();
        h->idlePositionY = Point("Idle", {0, 1, 0});
        h->movePositionY = Point("Move", {0, 5, 0});
        h->deathTriggerCollider = collider;
        h->idleTime = 1.0f;
        h->changeStatusSpeed = 0.5f;
        h->moveSpeed = 0.5f;
        h->attackSpeed = 0.2f;
        // The two bounds work as a range without its upper end: 1 and 2 give exactly one hop a
        // cycle, 2 and 3 exactly two.
        h->minimalChangeTargetCount = minimal;
        h->maximumChangeTargetCount = maximum;
        // Comes last, when the points, times and collider are already in place.
        h->Construct(battle);
        return h;
    }
    static engine::Transform* Point(const char* name, const Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    Vector3 HandAt(const ActiveHandController& h) const {
        return h.handObjectTransform->position();
    }

    std::shared_ptr<FightersBattle> battle = std::make_shared<FightersBattle>();
    engine::BoxCollider* collider = nullptr;
};

// One cycle lasts 1 + 0.5 + 0.5 + 0.2 = 2.2 s, and the four steps of the loop (0.9, 0.6, 0.5, 0.2)
// add up to the same, so each pass checks the same moments. A changed time in MakeHand needs these
// steps changed with it.
TEST_F(ActiveHandTest, OneHopACycleAlwaysOverThePlayerOfTwoThenAStrikeAsATrigger) {
    TrapFighter player("Player", {3, 0, 2});
    // Alive and placed opposite the player, so x 3 and z 2 below can only mean the player was
    // chosen.
    TrapFighter other("Other", {-3, 0, -2});
    battle->player = &player.Control();
    battle->others = {engine::Ref<Characters::ICharacterEntity>(&other.Control())};
    ActiveHandController* hand = MakeHand(1, 2);
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        Seconds(0.9f);  // waiting
        EXPECT_FALSE(collider->isTrigger());
        EXPECT_NEAR(HandAt(*hand).y, cycle == 0 ? 5.0f : 1.0f, 1e-3f);
        // 1.5 s into the cycle: the wait and the rise are over and a target has been picked.
        Seconds(0.6f);  // risen, hopping
        EXPECT_EQ(hand->TargetCharacter(), &player.Control());
        // 2.0 s into the cycle: the hop has ended, and the collider is a trigger only from here
        // until the strike is down.
        Seconds(0.5f);  // over the player's body, the strike under way
        EXPECT_TRUE(collider->isTrigger());
        EXPECT_NEAR(HandAt(*hand).x, 3.0f, 0.05f);
        EXPECT_NEAR(HandAt(*hand).z, 2.0f, 0.05f);
        Seconds(0.2f);  // down, resting solid again
        EXPECT_NEAR(HandAt(*hand).y, 1.0f, 1e-3f);
        EXPECT_FALSE(collider->isTrigger());
    }
}

// The hop count is one, yet the hand makes a second hop, because a target found dead at the end of
// a hop is replaced before the strike.
TEST_F(ActiveHandTest, AFollowedFighterThatDiesBeforeTheStrikeSendsTheHandToAnotherFirst) {
    TrapFighter player("Player", {3, 0, 0});
    TrapFighter second("Second", {-3, 0, 0});
    TrapFighter third("Third", {0, 0, 4});
    battle->player = &player.Control();
    battle->others = {engine::Ref<Characters::ICharacterEntity>(&second.Control()),
                      engine::Ref<Characters::ICharacterEntity>(&third.Control())};
    ActiveHandController* hand = MakeHand(1, 2);
    // The wait and the rise take 1.5 s, so this is 0.1 s into the first hop.
    Seconds(1.6f);  // hopping towards the first choice
    Characters::ICharacterEntity* first = hand->TargetCharacter();
    ASSERT_NE(first, nullptr);
    // The test doesn't presume which fighter was picked; it looks for the one that matches.
    // Clearing the flag directly leaves the battle's death event out of it.
    for (TrapFighter* f : {&player, &second, &third})
        if (&f->Control() == first) f->live->alive = false;
    Seconds(0.5f);  // the hop ends over a dead fighter: another hop, no strike
    EXPECT_FALSE(collider->isTrigger());
    Characters::ICharacterEntity* next = hand->TargetCharacter();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    // 2.6 s in all: the replacement hop ran from 2.0 to 2.5 s, and the 0.2 s strike is half done.
    Seconds(0.5f);
    EXPECT_TRUE(collider->isTrigger());
    // Only x and z are compared, since the hand is on its way down and its height says nothing
    // about the target.
    const Vector3 at = next->CharacterRigidbody()->position();
    EXPECT_NEAR(HandAt(*hand).x, at.x, 0.05f);
    EXPECT_NEAR(HandAt(*hand).z, at.z, 0.05f);
}

TEST_F(ActiveHandTest, AfterTheBattleEndsTheHandFinishesItsMoveAndStays) {
    TrapFighter player("Player", {3, 0, 0});
    battle->player = &player.Control();
    // Two hops would follow in a normal cycle, so a hand that ignored the battle's end would be on
    // its way to x 3.
    ActiveHandController* hand = MakeHand(2, 3);
    Seconds(1.2f);  // rising
    battle->End();
    // The work flag drops at once, while the rise that began at 1.0 s still runs to 1.5 s.
    EXPECT_FALSE(hand->IsHandWork());
    Seconds(0.5f);
    const Vector3 stopped = HandAt(*hand);
    EXPECT_NEAR(stopped.y, 5.0f, 1e-3f);
    // The first cycle already starts at y 5, so it is x that proves the halt.
    EXPECT_NEAR(stopped.x, 0.0f, 1e-3f);  // no hop after the rise
    Seconds(5.0f);
    EXPECT_EQ(HandAt(*hand), stopped);
}

// The battle still names the dead player as its fighter, so the hand itself must pass over him and
// keep a null target instead of striking.
TEST_F(ActiveHandTest, WithNoLiveFighterTheHandWaitsAtTravelHeightAndTriesAgain) {
    TrapFighter player("Player", {3, 0, 0});
    player.live->alive = false;
    battle->player = &player.Control();
    ActiveHandController* hand = MakeHand(1, 2);
    Seconds(2.0f);
    EXPECT_EQ(hand->TargetCharacter(), nullptr);
    EXPECT_NEAR(HandAt(*hand).y, 5.0f, 1e-3f);
    player.live->alive = true;
    Seconds(2.0f);  // the next try finds it
    EXPECT_EQ(hand->TargetCharacter(), &player.Control());
}

class LeverArmTest : public engine::test::EngineFixture {
protected:
    // Levers made in one test share the raised counter, so a test that makes several must reset it
    // between them.
    LevelArmControl* MakeLever(LevelArmControl::Axes axes, bool permanent = false) {
        engine::GameObject* base = engine::GameObject::Create("Lever");
        engine::GameObject* arm = engine::GameObject::Create("Arm");
        arm->transform()->SetParent(base->transform(), false);
        // Turned after the arm is attached, so the arm's world angles differ from its local ones
        // and a reading of world angles would show up in the cases.
        base->transform()->SetEulerAngles({0, 40, 0});  // local angles are what count
        auto* lever = base->AddComponent<LevelArmControl>();
        lever->leverArmTransform = arm->transform();
        lever->axes = axes;
        lever->isPermanentActivation = permanent;
        lever->OnArmSetDown.AddListener([this] { ++raised; });
        return lever;
    }
    // The angles go through the arm's rotation and may read back as another triple for the same
    // pose.
    static void Tilt(LevelArmControl& lever, const Vector3& euler) {
        lever.leverArmTransform->SetLocalEulerAngles(euler);
    }
    int raised = 0;
};

TEST_F(LeverArmTest, TheRestZoneEndsAtTheActivateAngleOnEachWatchedAxis) {
    using Axes = LevelArmControl::Axes;
    LevelArmControl* lever = MakeLever(Axes::X);
    // The bounds themselves count as down.
    for (float value : {70.0f, 180.0f, 290.0f}) EXPECT_FALSE(lever->IsIncorrectAngleValue(value));
    // True means the rest side: below 70 or above 290, across the wrap at 360.
    for (float value : {0.0f, 69.9f, 290.1f, 359.9f})
        EXPECT_TRUE(lever->IsIncorrectAngleValue(value));

    struct Case {
        Axes axes;
        Vector3 euler;
        bool atRest;
    };
    // X and Z watched together. Of its three cases only {80, 0, 100} is down, as 80 and 100 both
    // lie between 70 and 290.
    const auto XZ = static_cast<Axes>(9);
    for (const Case& c : {Case{Axes::X, {69.9f, 0, 0}, true}, Case{Axes::X, {70.5f, 0, 0}, false},
                          Case{Axes::X, {289.5f, 0, 0}, false}, Case{Axes::X, {290.1f, 0, 0}, true},
                          // Tipped past 90 about x it reads back as 60 (y and z
                          // at 180): in the rest zone again.
                          Case{Axes::X, {85, 0, 0}, false}, Case{Axes::X, {120, 0, 0}, true},
                          Case{Axes::X, {0, 0, 180}, true},
                          Case{Axes::Z, {0, 0, 69.9f}, true}, Case{Axes::Z, {0, 0, 180}, false},
                          Case{Axes::Z, {0, 0, 290.1f}, true},
                          // Both: at rest when either angle is.
                          Case{XZ, {80, 0, 10}, true}, Case{XZ, {10, 0, 180}, true},
                          Case{XZ, {80, 0, 100}, false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.axes) << " " << c.euler.x << " "
                                        << c.euler.z);
        // The same lever serves every case, because the watched axes are read anew on each call.
        lever->axes = c.axes;
        Tilt(*lever, c.euler);
        EXPECT_EQ(lever->IsMechanismInDeactivePosition(), c.atRest);
    }
}

TEST_F(LeverArmTest, ALeverHeldDownRaisesItsEventOncePerPushOrEveryFrameWhenPermanent) {
    LevelArmControl* lever = MakeLever(LevelArmControl::Axes::X);
    RunFrames(3);
    EXPECT_EQ(raised, 0);
    Tilt(*lever, {80, 0, 0});
    RunFrames(5);
    EXPECT_EQ(raised, 1);
    Tilt(*lever, {10, 0, 0});
    // These frames let the lever see its arm back at rest; without them the next tilt to 80 would
    // still belong to the first push.
    RunFrames(2);
    Tilt(*lever, {80, 0, 0});
    RunFrames(2);
    EXPECT_EQ(raised, 2);  // the next push raises it again

    raised = 0;
    // The arm is still at 80 and its push already reported, yet each of the four frames now raises
    // the event.
    lever->isPermanentActivation = true;
    RunFrames(4);
    EXPECT_EQ(raised, 4);
}

TEST_F(LeverArmTest, ALeverWatchingAnUnknownAxisLogsEachFrameAndCountsAsDown) {
    for (auto axes : {LevelArmControl::Axes::Y, LevelArmControl::Axes::None}) {
        SCOPED_TRACE(static_cast<int>(axes));
        // Log and counter are shared by both passes, so they start each one empty.
        log().Clear();
        raised = 0;
        LevelArmControl* lever = MakeLever(axes);
        RunFrames(3);
        EXPECT_EQ(log().Count(engine::LogLevel::Error), 3u);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                                   "Not found mechanism active position type!"));
        // The lever counts as down from its first frame, and that alone makes one push, with no
        // rest seen before it.
        EXPECT_EQ(raised, 1);
        // A lever left active would go on logging in the second pass and make its three errors
        // six.
        lever->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace Brawnex::World::test
