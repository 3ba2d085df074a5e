// The moving mechanisms: the spikes' kill trap switched as they leave and
// reach their resting end, the train's timetable, the teleport pad's rest,
// the lifting platform's half-way reversal and its broken jolt, the floor
// button counting colliders with the elevator doors following it, and the
// harvester's loop.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"
#include "world/mechanisms/ElevatorDoors.h"
#include "world/mechanisms/FloorButton.h"
#include "world/mechanisms/HarvesterController.h"
#include "world/mechanisms/LiftingPlatformController.h"
#include "world/mechanisms/SpikeTrapMechanismControl.h"
#include "world/mechanisms/TeleportMechanismController.h"
#include "world/mechanisms/TrainController.h"
#include "world/traps/KillTrap.h"
#include "world/traps/TeleportTrap.h"

namespace Brawnex::World::test {
namespace {

using engine::Vector3;

// Builds each mechanism from bare objects, wires its public fields, then steps simulated time and
// reads the state back. The fields are filled in before the first frame runs, so the components
// start with their settings in place. The timed tests sample shortly before and shortly after the
// moment a phase should end. A frame is 0.02 s, so changing a duration means working out those
// sampling moments again.
class MovingMechanismsTest : public engine::test::EngineFixture {
protected:
    // Mechanisms take transforms, so this one helper makes both the fixed ends of a move and the
    // parts that travel between them, such as the blades and the door leaves.
    static engine::Transform* Point(const std::string& name, const Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    // The collider has no Rigidbody; the button test hands it to the trigger callbacks itself.
    static engine::BoxCollider* Box(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::BoxCollider>();
    }
};

// One cycle is 0.5 s out, 0.5 s waiting, 0.5 s back and 1.0 s at rest, 2.5 s in all. The samples
// fall at about 0.02, 0.42, 1.42, 1.62, 2.32 and 2.52 s, so the last one is only a frame past the
// end of the rest.
TEST_F(MovingMechanismsTest, SpikesAreDeadlyFromLeavingTheirRestUntilBackThere) {
    engine::GameObject* zone = engine::GameObject::Create("SpikeZone");
    zone->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* trap = zone->AddComponent<Traps::KillTrap>();
    auto* spikes = engine::GameObject::Create("Spikes")->AddComponent<SpikeTrapMechanismControl>();
    spikes->killTrap = trap;
    spikes->trapTransform = Point("Blades", {});
    spikes->positionATransform = Point("Out", {0, 1, 0});
    spikes->positionBTransform = Point("Rest", {0, 0, 0});
    // Starting at B means the first move is toward A, and it begins without first sitting out the
    // 1.0 s idle time of B.
    spikes->isStartOnPositionA = false;
    spikes->moveToPositionADuration = 0.5f;
    spikes->positionAIdleTime = 0.5f;
    spikes->moveToPositionBDuration = 0.5f;
    spikes->positionBIdleTime = 1.0f;

    RunFrames(1);  // leaves the rest at once
    EXPECT_TRUE(trap->IsEnable());
    Seconds(0.4f);
    EXPECT_GT(spikes->trapTransform->position().y, 0.7f);
    Seconds(1.0f);  // out, waited, and on the way back
    EXPECT_TRUE(trap->IsEnable());
    Seconds(0.2f);  // back at rest
    EXPECT_FALSE(trap->IsEnable());
    EXPECT_NEAR(spikes->trapTransform->position().y, 0.0f, 1e-4f);
    Seconds(0.7f);
    EXPECT_FALSE(trap->IsEnable());
    Seconds(0.2f);  // the rest is over
    EXPECT_TRUE(trap->IsEnable());
}

TEST_F(MovingMechanismsTest, TheFirstTrainLeavesAfterTheStartDelayAndOnePause) {
    engine::GameObject* body = engine::GameObject::Create("Train");
    auto* rb = body->AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    auto* train = engine::GameObject::Create("Line")->AddComponent<TrainController>();
    train->train = body->transform();
    train->trainRigidbody = rb;
    train->startPosition = Point("From", {-50, 0, 0});
    train->endPosition = Point("To", {50, 0, 0});
    train->moveDuration = 2.0f;
    train->startDelayTime = 1.0f;
    train->timeBetweenTrains = 3.0f;

    Seconds(3.9f);
    EXPECT_FALSE(train->IsTrainMoving());
    Seconds(0.2f);
    EXPECT_TRUE(train->IsTrainMoving());
    // The run is 100 m in 2 s, so 0.1 s after leaving the train should be near x -45.
    EXPECT_LT(body->transform()->position().x, -40.0f);
    Seconds(2.0f);  // arrived: the next pause
    EXPECT_FALSE(train->IsTrainMoving());
    EXPECT_NEAR(body->transform()->position().x, 50.0f, 1e-3f);
}

TEST_F(MovingMechanismsTest, ATeleportPadRestsAfterATeleportAndIsBackOnAfterward) {
    engine::GameObject* pad = engine::GameObject::Create("Pad");
    pad->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* trap = pad->AddComponent<Traps::TeleportTrap>();
    engine::Transform* exit = Point("Exit", {5, 0, 0});
    trap->teleportPoint = exit;
    // The controller sits on its own object, so it can be switched off later while the pad stays
    // active.
    auto* control = engine::GameObject::Create("Control")->AddComponent<TeleportMechanismController>();
    control->teleportTrap = trap;
    control->teleportDisableTime = 2.0f;
    RunFrames(1);
    EXPECT_TRUE(trap->IsEnable());

    // The event is raised by hand, so nothing has to enter the pad; the exit's transform merely
    // fills the argument.
    trap->OnTeleportObject.Invoke(*exit);
    EXPECT_FALSE(trap->IsEnable());
    Seconds(1.9f);
    EXPECT_FALSE(trap->IsEnable());
    Seconds(0.2f);
    EXPECT_TRUE(trap->IsEnable());

    trap->OnTeleportObject.Invoke(*exit);
    // Without this the pad would stay off for good, as the timer that turns it back on belongs to
    // the object being switched off.
    control->gameObject()->SetActive(false);  // the pending re-enable completes at once
    EXPECT_TRUE(trap->IsEnable());
}

class LiftingPlatformTest : public MovingMechanismsTest {
protected:
    // Runs one frame after the fields are set, so a test receives a platform that has started, is
    // up and stands at its open limit of 0.
    LiftingPlatformController* Platform(bool works) {
        engine::GameObject* go = engine::GameObject::Create("Platform");
        go->AddComponent<engine::Rigidbody>();
        auto* joint = go->AddComponent<engine::ConfigurableJoint>();
        auto* platform = go->AddComponent<LiftingPlatformController>();
        platform->platformJoint = joint;
        platform->isPlatformWork = works;
        platform->duration = 2.0f;
        platform->crushDuration = 0.5f;
        platform->openLimit = 0.0f;
        RunFrames(1);
        return platform;
    }
    // The platform's pose is read from the joint's lower limit, the value the controller drives,
    // and not from the body, which the physics moves.
    static float JointLimit(const LiftingPlatformController& p) {
        return p.platformJoint->lowAngularXLimit().limit;
    }
};

// A full fall takes 2 s and goes to -90, so 1 s brings the limit to -45. The way back covers only
// that half and takes 1 s, not 2.
TEST_F(LiftingPlatformTest, LoweredHalfWayAndRaisedAgainItTakesHalfTheDuration) {
    LiftingPlatformController* platform = Platform(true);
    EXPECT_FLOAT_EQ(JointLimit(*platform), 0.0f);
    platform->SetStatus(true);  // already up: nothing
    EXPECT_FALSE(platform->IsMoving());

    platform->SetStatus(false);
    Seconds(1.0f);
    EXPECT_NEAR(JointLimit(*platform), -45.0f, 1.0f);
    EXPECT_NEAR(platform->Percent(), 0.5f, 0.02f);
    platform->ChangeStatus();  // back up
    EXPECT_TRUE(platform->IsUp());
    // At 0.9 s of the 1 s return about -4.5 is left; the next 0.14 s carries it past the end.
    Seconds(0.9f);
    EXPECT_LT(JointLimit(*platform), -1.0f);
    Seconds(0.14f);
    EXPECT_FLOAT_EQ(JointLimit(*platform), 0.0f);
    EXPECT_FALSE(platform->IsMoving());
    EXPECT_FLOAT_EQ(platform->Percent(), 1.0f);  // a whole fall next
}

// The jolt dips to -15 in 0.5 s and comes back in another 0.5 s, while the platform goes on
// counting as up.
TEST_F(LiftingPlatformTest, ABrokenPlatformOnlyJoltsOneJoltAtATime) {
    LiftingPlatformController* platform = Platform(false);
    platform->SetStatus(false);
    Seconds(0.5f);
    EXPECT_NEAR(JointLimit(*platform), -15.0f, 0.5f);
    platform->ChangeStatus();  // ignored while the jolt plays
    // At 0.8 s the limit is on its way back. Had the second call restarted the jolt, it would not
    // be at 0 by 1.04 s.
    Seconds(0.3f);
    EXPECT_GT(JointLimit(*platform), -15.0f);
    Seconds(0.24f);
    EXPECT_FLOAT_EQ(JointLimit(*platform), 0.0f);
    EXPECT_FALSE(platform->IsMoving());
    EXPECT_TRUE(platform->IsUp());
}

// Each collider that enters raises the pressed event, but the released event comes only when the
// last one has left.
TEST_F(MovingMechanismsTest, TheButtonHoldsTheDoorsOpenUntilItsLastColliderLeaves) {
    engine::GameObject* plate = engine::GameObject::Create("Button");
    plate->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* button = plate->AddComponent<FloorButton>();
    button->pressedOffset = {0, -0.1f, 0};
    button->pressedAnimationDuration = 0.2f;
    int pressed = 0, released = 0;
    button->OnButtonPressed.AddListener([&] { ++pressed; });
    button->OnButtonUnpressed.AddListener([&] { ++released; });

    auto* doors = engine::GameObject::Create("Doors")->AddComponent<ElevatorDoors>();
    doors->floorButton = button;
    // The left leaves open toward -x and the right ones toward +x by the same 1 m offset, so the
    // inside pair goes from -0.5 and 0.5 to -1.5 and 1.5.
    doors->leftDoorInside = Point("LeftIn", {-0.5f, 1, 0});
    doors->rightDoorInside = Point("RightIn", {0.5f, 1, 0});
    doors->leftDoorOutside = Point("LeftOut", {-0.5f, 1, -0.2f});
    doors->rightDoorOutside = Point("RightOut", {0.5f, 1, -0.2f});
    doors->doorsOpenOffsetInside = {1, 0, 0};
    doors->doorsOpenOffsetOutside = {1, 0, 0};
    doors->doorsInsideOpenDuration = 1.0f;
    doors->doorsOutsideOpenDuration = 1.0f;
    doors->doorsOutsideOpenDelay = 0.0f;
    RunFrames(1);

    engine::BoxCollider* foot = Box("Foot");
    engine::BoxCollider* crate = Box("Crate");
    button->OnTriggerEnter(*foot);
    Seconds(0.5f);
    // With no delay all four leaves start together.
    EXPECT_NEAR(doors->leftDoorInside->position().x, -1.0f, 0.02f);
    EXPECT_NEAR(doors->rightDoorOutside->position().x, 1.0f, 0.02f);
    EXPECT_NEAR(plate->transform()->position().y, -0.1f, 1e-4f);

    button->OnTriggerEnter(*crate);  // raised again: the doors go on from where they are
    EXPECT_EQ(pressed, 2);
    RunFrames(1);
    // Had the second press restarted the opening from the closed position, the leaf would be back
    // near -0.5 here.
    EXPECT_NEAR(doors->leftDoorInside->position().x, -1.0f, 0.03f);
    button->OnTriggerExit(*foot);  // the crate still holds it
    EXPECT_EQ(released, 0);
    EXPECT_TRUE(button->IsPressed());
    Seconds(1.1f);
    EXPECT_NEAR(doors->leftDoorInside->position().x, -1.5f, 1e-3f);
    EXPECT_NEAR(doors->rightDoorInside->position().x, 1.5f, 1e-3f);

    button->OnTriggerExit(*crate);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(button->IsPressed());
    Seconds(1.1f);
    EXPECT_NEAR(doors->leftDoorOutside->position().x, -0.5f, 1e-3f);
    EXPECT_NEAR(plate->transform()->position().y, 0.0f, 1e-4f);
}

// The loop runs at 5 m/s, or 0.1 m a frame, which gives the expected z of 9.9 after one frame from
// z 10.
TEST_F(MovingMechanismsTest, TheHarvesterLoopsItsWayPoints) {
    auto harvester = [&](const std::string& name, std::vector<Vector3> points, int start) {
        auto* h = engine::GameObject::Create(name)->AddComponent<HarvesterController>();
        h->harvesterTransform = Point(name + "Machine", {});
        for (std::size_t i = 0; i < points.size(); ++i)
            h->movePoints.emplace_back(Point(name + std::to_string(i), points[i]));
        h->startPointIndex = start;
        h->moveSpeed = 5.0f;
        // Fast enough for the turn at a way point to be over long before the heading is checked.
        h->rotationSpeed = 3600.0f;
        h->changePointDistance = 0.05f;
        return h;
    };
    // Starting at the last way point heads for the first.
    HarvesterController* loop = harvester("Loop", {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}}, 2);
    HarvesterController* single = harvester("Single", {{3, 0, 3}}, 0);
    // With one move point the only valid start index is 0, so 1 is refused with an error and the
    // harvester stays still.
    HarvesterController* broken = harvester("Broken", {{0, 0, 0}}, 1);
    RunFrames(1);
    EXPECT_EQ(loop->CurrentPointIndex(), 2);
    EXPECT_EQ(loop->NextPointIndex(), 0);
    EXPECT_NEAR(loop->harvesterTransform->position().z, 9.9f, 1e-3f);
    // With a single way point the next index wraps round to the same point, so this machine stays
    // where it is.
    EXPECT_EQ(single->NextPointIndex(), 0);
    EXPECT_FALSE(broken->IsMoving());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "HarvesterController: start point 1 is not one of the 1 move points"));

    Seconds(2.0f);  // 10 m at 5 m/s: the first way point reached
    EXPECT_EQ(loop->CurrentPointIndex(), 0);
    EXPECT_EQ(loop->NextPointIndex(), 1);
    loop->SetIsMoving(false);
    const Vector3 frozen = loop->harvesterTransform->position();
    Seconds(0.5f);
    EXPECT_EQ(loop->harvesterTransform->position(), frozen);
    loop->SetIsMoving(true);
    // The stop neither loses ground nor is caught up afterward: 1 s more at 5 m/s ends near x 5.
    Seconds(1.0f);
    EXPECT_NEAR(loop->harvesterTransform->position().x, 5.0f, 0.15f);
    // Turned along its way: from the way point reached toward the next.
    EXPECT_NEAR(loop->harvesterTransform->forward().x, 1.0f, 1e-3f);
    EXPECT_EQ(single->harvesterTransform->position(), (Vector3{3, 0, 3}));
}

}  // namespace
}  // namespace Brawnex::World::test
