// The magnetic trap's pull (its fall-off, none at the centre, none while
// disabled) and what it tracks; the geyser's eruption cycle.

#include "world/traps/MagneticsTrap.h"

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "tests/world/traps/TrapsTestSupport.h"
#include "world/traps/GeyserTrap.h"

namespace Brawnex::Traps::test {
namespace {

// Puts a magnet and a geyser into small, known setups and reads back the velocities, lists and
// knock-out counts that result. A body has to enter the magnet while it is enabled; one frame
// admits it, and the pull shows from the following frame on. The geyser has the same might and
// axes, but changes them itself as it goes from calm to eruption and back. The magnet tests
// therefore count single frames, while the geyser test mostly runs spans of seconds.
class MagneticsTrapTest : public TrapsFixture {
protected:
    // Both trap and center come from member initializers that run before this body, so the centre
    // can be handed over here.
    MagneticsTrapTest() {
        trap->magneticCenter = center;
        trap->magneticsMight = 0.5f;
    }

    /// A free 1 kg ball (no gravity, no drag) carrying the prop element.
    static engine::Rigidbody* MakeProp(const std::string& name, const Vector3& at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        auto* body = object->AddComponent<engine::Rigidbody>();
        // With neither gravity nor drag, a prop's velocity comes from the trap and lasts until a
        // test clears it, which is why zero can be checked exactly.
        body->SetUseGravity(false);
        body->SetDrag(0.0f);
        object->AddComponent<InteractableObjectElement>()->rigidbody = body;
        return body;
    }

    // A 10 m box around the origin, pulling toward (0, 1, 0).
    MagneticsTrap* trap = MakeTrap<MagneticsTrap>("Magnet", {0, 1, 0}, {10, 4, 10});
    // The centre sits at y = 1, the height the props are placed at, so their pull has no vertical
    // part.
    engine::Transform* center = [] {
        engine::GameObject* c = engine::GameObject::Create("Center");
        c->transform()->SetPosition({0, 1, 0});
        return c->transform();
    }();
};

TEST_F(MagneticsTrapTest, StrengthFadesAlongTheCurveWithHorizontalDistanceOnly) {
    trap->magneticSize = 4.0f;
    trap->magneticsCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    struct Case {
        Vector3 at;
        float strength;
    };
    // With this linear curve the strength is might * (1 - distance / size), never below zero. At
    // (2, 1, 0) that is 0.5 * (1 - 2/4) = 0.25, and at 3 m it is 0.125. The point 2 m above the
    // centre keeps the full 0.5 because height is ignored, and 7 m, beyond the size of 4, gives 0.
    for (const Case& c : {Case{{0, 1, 0}, 0.5f}, Case{{0, 3, 0}, 0.5f}, Case{{2, 1, 0}, 0.25f},
                          Case{{0, 1, -3}, 0.125f}, Case{{4, 1, 0}, 0.0f},
                          Case{{0, 1, 7}, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << "," << c.at.z);
        EXPECT_NEAR(trap->StrengthAt(c.at), c.strength, 1e-5f);
    }
    // Without a radius, or without keys, the strength is the might everywhere.
    trap->magneticSize = 0.0f;
    // The same point gave 0 with a size of 4, so a zero size switches the fall-off off instead of
    // dividing by it.
    EXPECT_FLOAT_EQ(trap->StrengthAt({4, 1, 0}), 0.5f);
    trap->magneticSize = 4.0f;
    trap->magneticsCurve = {};
    EXPECT_FLOAT_EQ(trap->StrengthAt({3, 1, 0}), 0.5f);
}

TEST_F(MagneticsTrapTest, PullsTowardTheCentreButNotWhatSitsOnIt) {
    engine::Rigidbody* off = MakeProp("Off", {2, 1, 0});
    engine::Rigidbody* onCentre = MakeProp("OnCentre", {0, 1, 0});
    // This frame only admits the two props; the pull is measured after the next one.
    RunFrames(1);
    ASSERT_EQ(trap->InteractibleObjectRigidbodies().size(), 2u);
    RunFrames(1);
    EXPECT_LT(off->velocity().x, -0.4f);  // 0.5 m/s per step toward the centre
    EXPECT_NEAR(off->velocity().y, 0.0f, 1e-4f);
    // The prop on the centre has no direction to be pulled in, so it must stay at rest even though
    // the strength is greatest there.
    EXPECT_FLOAT_EQ(onCentre->velocity().magnitude(), 0.0f);

    // The axes scale each component; a negative might pushes.
    trap->axes = {0, 1, 1};
    // Velocity adds up from step to step, so it is cleared to make the next reading the work of
    // one step alone.
    off->SetVelocity(Vector3::zero());
    RunFrames(1);
    EXPECT_FLOAT_EQ(off->velocity().x, 0.0f);
    trap->axes = {1, 1, 1};
    trap->SetupMagneticsMight(-0.5f);
    off->SetVelocity(Vector3::zero());
    // The prop has drifted since it was made, so it is put back 2 m from the centre before the
    // push is measured.
    off->transform()->SetPosition({2, 1, 0});
    RunFrames(1);
    EXPECT_GT(off->velocity().x, 0.4f);
}

TEST_F(MagneticsTrapTest, ADisabledTrapAdmitsNothingNewButKeepsAndLaterPullsWhatItHas) {
    engine::Rigidbody* first = MakeProp("First", {2, 1, 0});
    RunFrames(1);
    trap->SetTrapEnabled(false);
    engine::Rigidbody* late = MakeProp("Late", {-2, 1, 0});
    RunFrames(3);
    EXPECT_EQ(trap->InteractibleObjectRigidbodies().size(), 1u);
    // Nothing slows a prop down, so a zero here also shows that the frame which admitted it did
    // not yet pull it.
    EXPECT_FLOAT_EQ(first->velocity().magnitude(), 0.0f);
    EXPECT_FLOAT_EQ(late->velocity().magnitude(), 0.0f);

    trap->SetTrapEnabled(true);
    RunFrames(1);
    EXPECT_LT(first->velocity().x, -0.4f);
    // Late has been inside the box all along, but it entered while the trap was off, and one frame
    // after enabling it still has no velocity.
    EXPECT_FLOAT_EQ(late->velocity().magnitude(), 0.0f);
}

TEST_F(MagneticsTrapTest, DeadFightersAndDeactivatedBodiesDropOutAtTheNextStep) {
    TrapFighter fighter("Fighter", {2, 0, 0});
    engine::Rigidbody* prop = MakeProp("Prop", {-2, 1, 0});
    RunFrames(1);
    ASSERT_EQ(trap->Characters().size(), 1u);
    fighter.live->alive = false;
    // Neither body leaves the box, so the lists can empty only because the trap itself drops the
    // dead and the inactive when it steps.
    prop->gameObject()->SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(trap->Characters().empty());
    EXPECT_TRUE(trap->InteractibleObjectRigidbodies().empty());
    EXPECT_FALSE(trap->TryAddRigidbodyForce(nullptr));
}

// Equal minimum and maximum waiting times fix the cycle at 3 s, so the eruption can be placed
// between two checks. The sideways axes are only bounded, to 0.3 either way, so the test checks
// their range and not their value.
class GeyserTrapTest : public TrapsFixture {
protected:
    GeyserTrapTest() {
        geyser->minTimeToActivate = 3.0f;
        geyser->maxTimeToActivate = 3.0f;
        geyser->prepareTimeDuration = 1.0f;
        geyser->activeTime = 1.0f;
        geyser->targetMagneticMight = 2.0f;
        geyser->horizontalAxesOffset = 0.3f;
    }
    GeyserTrap* geyser = MakeTrap<GeyserTrap>("Geyser", {0, 1, 0}, {2, 2, 2});
};

TEST_F(GeyserTrapTest, EruptsEveryCycleKnockingOutOnlyThoseInsideWhenItStarts) {
    TrapFighter inside("Inside", {0, 0, 0});
    TrapFighter late("Late", {6, 0, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(geyser->CycleTime(), 3.0f);
    // About 2.9 s have passed after this and 3.1 s after the next wait, so the two sets of checks
    // stand on either side of the start.
    Seconds(2.9f);  // the eruption starts at 3 s
    EXPECT_EQ(inside.conscious->knockOuts, 0);
    EXPECT_FLOAT_EQ(geyser->MagneticsMight(), 1.0f);  // the editor's until the first calm-down
    Seconds(0.2f);
    EXPECT_EQ(inside.conscious->knockOuts, 1);
    EXPECT_FLOAT_EQ(geyser->MagneticsMight(), 2.0f);
    EXPECT_FLOAT_EQ(geyser->axes.y, 1.0f);
    EXPECT_LE(std::abs(geyser->axes.x), 0.3f);
    EXPECT_LE(std::abs(geyser->axes.z), 0.3f);

    late.MoveTo({0, 0, 0});  // in while it erupts: pulled, not knocked out
    RunFrames(2);
    // Late is tracked like Inside but has no knock-out, so knocking out happens once at the start
    // of an eruption and not on entry.
    EXPECT_EQ(geyser->Characters().size(), 2u);
    EXPECT_EQ(late.conscious->knockOuts, 0);
    // The eruption lasts 1 s, so by now it is over and the might has dropped to 0, not back to its
    // initial 1.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(geyser->MagneticsMight(), 0.0f);
    // The next eruption, one cycle later, takes both.
    Seconds(3.0f);
    // Both fighters stayed in the box through the calm, so the new eruption counts Inside a second
    // time and Late for the first.
    EXPECT_EQ(inside.conscious->knockOuts, 2);
    EXPECT_EQ(late.conscious->knockOuts, 1);
}

}  // namespace
}  // namespace Brawnex::Traps::test
