// The robot teacher: its vision cone finds a knocked-out fighter ahead within
// its radius and angle, and only once the opening radius has passed it; the
// observation runs up while the fighter is seen and back down while it is
// not, and names the target at its maximum; the carry waits a second after
// the grab and a second after that wait before the throw, however long the
// carry took; and the robot is immortal.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <typeindex>
#include <vector>

#include "ai/contracts/AiInputParameters.h"
#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/robot_teacher/RobotTeacherGrabAndDropTargetState.h"
#include "ai/robot_teacher/RobotTeacherLiveComponent.h"
#include "ai/robot_teacher/RobotTeacherParameters.h"
#include "ai/robot_teacher/RobotTeacherRaycastComponent.h"
#include "ai/robot_teacher/RobotTeacherReturnToIdlePointState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/TickableManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ai/RecordingMachine.h"
#include "tests/support/fighters/FakeFighter.h"
#include "tests/support/fighters/FrameTicker.h"
#include "world/items/FighterPickableItemController.h"
#include "world/props/WindowPointsDataHolder.h"

namespace Brawnex::AI::test {
namespace {

using Characters::ICharacterEntity;
using Characters::test::FakeAttack;
using Characters::test::FakeFighter;
using Characters::test::FakePickable;
using Characters::test::FakePickUp;
using engine::Vector3;

constexpr float kPi = 3.14159265f;

// Keeps the target it is given without owning it. The vision and the carry state both work through
// this slot, so the tests read it to see whether a target was named, kept or cleared.
struct TargetAttack : FakeAttack {
    ICharacterEntity* AttackTarget() const override { return target; }
    void SetAttackTarget(ICharacterEntity* value) override { target = value; }
    ICharacterEntity* target = nullptr;
};

/// Takes whatever it is offered and counts the throws.
struct CarryingPickUp : FakePickUp {
    bool TryPickupItem(IPickableItemController*) override { return true; }
    void DropCurrentItem(bool) override { ++drops; }
    int drops = 0;
};

/// The robot as its components see it: a kinematic body facing +z whose
/// middle is 0.65 m above the floor.
class TestRobot : public FakeFighter {
public:
    // Position and facing come straight from the body, so a test moves the robot by moving the
    // body's transform and the components see it at once.
    engine::Rigidbody* CharacterRigidbody() const override { return body; }
    Vector3 Position() const override { return body->position(); }
    Vector3 ForwardDirection() const override { return body->transform()->forward(); }
    engine::Rigidbody* body = nullptr;
};

// Hands out a reference to its own public data, so a test fills in or changes the data directly on
// the holder it passes to a component.
template <class T>
struct Holder : Characters::IDataHoldable<T> {
    const T& Data() const override { return data; }
    T data;
};

// Builds the robot at the origin facing +z, with the attack and pick-up fakes wired in, and a
// scene object that drives the tickables. A test sets the parameters, then creates a vision or a
// state and lets frames run.
class RobotTeacherTest : public engine::test::EngineFixture {
protected:
    RobotTeacherTest() {
        engine::GameObject* go = engine::GameObject::Create("Robot");
        go->transform()->SetPosition({0, 0.65f, 0});
        robot = go->AddComponent<TestRobot>();
        robot->body = go->AddComponent<engine::Rigidbody>();
        // Being kinematic, the robot is not pulled down by gravity; the scene has no floor to hold
        // it at 0.65 m.
        robot->body->SetIsKinematic(true);
        robot->type = Characters::CharacterType::Npc;
        robot->attack = &attack;
        robot->pickUp = &pickUp;
        physical.data.characterRigidbody = robot->body;
        engine::GameObject* ticker = engine::GameObject::Create("Ticker");
        // Links the engine's frames to the fixture's tickable manager. Without it RunFrames and
        // Seconds would pass time but the vision would not be ticked, and its radius would stay at
        // 0.
        ticker->AddComponent<Characters::test::FrameTicker>()->ticks = &ticks;
    }

    /// A knocked-out fighter whose carried body (on "PickableCharacter") lies
    /// `distance` m from the robot at `degrees` from its facing.
    FakeFighter& KnockedOut(float distance, float degrees) {
        engine::GameObject* go = engine::GameObject::Create("KnockedOut");
        auto* fighter = go->AddComponent<FakeFighter>();
        fighter->conscious.conscious = false;
        engine::GameObject* body = engine::GameObject::Create("PickableBody");
        // The layer is looked up by name, so the text must match the project's layer exactly for
        // the vision to pick the body up.
        body->SetLayer(engine::LayerMask::NameToLayer("PickableCharacter"));
        const float a = degrees * kPi / 180.0f;
        // Angle 0 is +z and positive angles turn toward +x. For 9 m at 40 degrees this gives x = 9
        // * 0.643 = 5.79 and z = 9 * 0.766 = 6.89.
        body->transform()->SetPosition({distance * std::sin(a), 0.2f, distance * std::cos(a)});
        auto* box = body->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        // The 0.8 m lies along z, so the face toward the robot is 0.4 m nearer than the centre
        // when the body is straight ahead.
        box->SetSize({0.5f, 0.3f, 0.8f});
        // The fighter and its carried body are separate scene objects; this link is how a hit on
        // the body leads to the fighter.
        body->AddComponent<Items::FighterPickableItemController>()->passedOutFighter = fighter;
        bodies.push_back(body);
        // The tests may query right after this call without running a frame, so the new pose has
        // to be pushed to the physics scene by hand.
        engine::Physics::SyncTransforms();
        return *fighter;
    }

    // Returns an initialized vision that is still switched off. The test owns it, and as a local
    // it is destroyed before the fixture's robot, tick manager and parameters that it was built
    // from.
    std::unique_ptr<RobotTeacherRaycastComponent> Vision() {
        auto vision = std::make_unique<RobotTeacherRaycastComponent>(*robot, ticks, physical,
                                                                     raycastData, parameters);
        vision->Initialize();
        return vision;
    }

    // Starts from -1, a count no test expects, so a call that leaves the count untouched fails
    // instead of passing as nothing seen.
    int Seen(RobotTeacherRaycastComponent& vision) {
        int count = -1;
        vision.GetOverlapHitColliders(count);
        return count;
    }

    RobotTeacherParameters parameters;
    Characters::AiInputParameters aiInput;
    engine::TickableManager ticks;
    Holder<Characters::CharacterPhysicalData> physical;
    Holder<RobotTeacherRaycastData> raycastData;
    TargetAttack attack;
    CarryingPickUp pickUp;
    TestRobot* robot = nullptr;
    std::vector<engine::GameObject*> bodies;
};

// ---- Vision ----------------------------------------------------------------------

TEST_F(RobotTeacherTest, TheOpenConeFindsAKnockedOutFighterAheadWithinItsAngleAndRadius) {
    parameters.sphereRadiusMax = 10.0f;
    parameters.visionAngle = 45.0f;
    auto vision = Vision();
    EXPECT_EQ(Seen(*vision), 0);  // off: nothing, however near
    vision->SetIsRaycastActive(true);
    // Lets the cone open fully first. The assertion after it makes sure that a miss in the cases
    // is due to angle or distance and not to a radius still growing.
    Seconds(3.1f);
    ASSERT_FLOAT_EQ(vision->CurrentRadiusSphere(), 10.0f);

    // The angle of 45 counts to each side of the facing: 40 is inside, while 50 and -50 are
    // outside. At 11 m even the near face, at 10.6 m, lies beyond the 10 m radius.
    struct Case {
        float distance, degrees;
        int seen;
    };
    for (const Case c : {Case{9, 0, 1}, Case{9, 40, 1}, Case{9, 50, 0}, Case{9, -50, 0},
                         Case{9, 180, 0}, Case{11, 0, 0}}) {
        KnockedOut(c.distance, c.degrees);
        EXPECT_EQ(Seen(*vision), c.seen) << c.distance << " m at " << c.degrees << " degrees";
        // The body is removed at once, not at the end of a frame, so the next case counts its own
        // body alone.
        engine::Object::DestroyImmediate(bodies.back());
        bodies.pop_back();
    }
    // An awake fighter's body is not a knocked-out one.
    KnockedOut(9, 0).conscious.conscious = true;
    EXPECT_EQ(Seen(*vision), 0);
}

TEST_F(RobotTeacherTest, TheConeFindsAFighterOnlyOnceItsGrowingRadiusHasPassedIt) {
    parameters.sphereRadiusMax = 10.0f;
    parameters.sphereFullActivationDuration = 3.0f;
    auto vision = Vision();
    KnockedOut(8, 0);
    vision->SetIsRaycastActive(true);
    // Switching on starts the radius at 0; it grows only as frames run.
    EXPECT_FLOAT_EQ(vision->CurrentRadiusSphere(), 0.0f);
    bool found = false;
    // The frame limit ends the loop when the body is never found, and the check after the loop
    // then reports it.
    for (int frame = 0; frame < 160 && !found; ++frame) {
        RunFrames(1);
        found = Seen(*vision) == 1;
        // The body's near face is 7.6 m away.
        if (found) {
            // The body is centred at 8 m with its face at 7.6 m; the bound sits 0.05 m lower to
            // leave room for rounding.
            EXPECT_GT(vision->CurrentRadiusSphere(), 7.55f);
        }
    }
    EXPECT_TRUE(found);
    // Switched off and on again, it opens from 0 once more.
    vision->SetIsRaycastActive(false);
    vision->SetIsRaycastActive(true);
    // The body still lies where it was found a moment ago, so a count of 0 shows that the radius
    // did not carry over from before the switch.
    EXPECT_EQ(Seen(*vision), 0);
}

TEST_F(RobotTeacherTest, ObservationRunsUpInViewDownOutOfViewAndNamesTheTargetAtItsMaximum) {
    parameters.timeToObserveTarget = 3.0f;
    auto vision = Vision();
    vision->SetIsRaycastActive(true);
    Seconds(3.1f);  // fully open, nothing seen: the progress stays at 0
    EXPECT_FLOAT_EQ(vision->TimeToObserveTargetProgress(), 0.0f);

    FakeFighter& fighter = KnockedOut(5, 0);
    Seconds(2.0f);
    // Progress is kept in seconds, so two seconds in view give 2, short of the 3 needed. No target
    // may be named yet.
    EXPECT_NEAR(vision->TimeToObserveTargetProgress(), 2.0f, 0.03f);
    EXPECT_EQ(attack.target, nullptr);

    bodies.back()->transform()->SetPosition({0, 0.2f, -5});  // behind the robot
    engine::Physics::SyncTransforms();
    // Out of view the progress falls at the rate it rose: one second takes it from 2 to 1 and does
    // not wipe it.
    Seconds(1.0f);
    EXPECT_NEAR(vision->TimeToObserveTargetProgress(), 1.0f, 0.03f);

    bodies.back()->transform()->SetPosition({0, 0.2f, 5});
    engine::Physics::SyncTransforms();
    // From 1 the progress reaches about 2.9, just under the maximum, so the target must still be
    // empty. The further 0.15 s would bring it to 3.05, which is held at 3.
    Seconds(1.9f);
    EXPECT_EQ(attack.target, nullptr);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(vision->TimeToObserveTargetProgress(), 3.0f);
    EXPECT_EQ(attack.target, &fighter);
}

// ---- Carry and throw ---------------------------------------------------------------

TEST_F(RobotTeacherTest, TheThrowComesASecondAfterTheWaitAtTheEarliestAndOnArrivalAfterALongCarry) {
    engine::GameObject* windowObject = engine::GameObject::Create("Window");
    windowObject->transform()->SetPosition({6, 0, 0});
    auto* window = windowObject->AddComponent<World::WindowPointsDataHolder>();
    auto point = [](const char* name, const Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    };
    // The stand is at the robot's own height of 0.65 m, so placing the robot exactly on it counts
    // as arrival.
    engine::Transform* stand = point("ThrowPoint", {5, 0.65f, 0});
    window->initializePoints = {stand};
    window->successDropPoints = {point("Success", {20, 0, 0})};
    window->failedDropPoints = {point("Failed", {4, 0, 8})};
    Holder<RobotTeacherMovePointsData> movePoints;
    movePoints.data.windowDataHolders = {window};

    struct Case {
        float carry;      // seconds from the end of the first wait to arrival
        float throwAt;    // seconds from the grab
    };
    // The first wait ends 1 s after the grab. With a carry of 0.4 s the robot arrives at 1.4 s but
    // holds the throw until 1 + 1 = 2 s. With 3 s it arrives at 4 s, when the second wait is long
    // over, and throws at once.
    for (const Case c : {Case{0.4f, 2.0f}, Case{3.0f, 4.0f}}) {
        engine::GameObject* targetObject = engine::GameObject::Create("Target");
        auto* target = targetObject->AddComponent<FakeFighter>();
        target->conscious.conscious = false;
        // Declared before the state, so it outlives the state that carries it within this pass of
        // the loop.
        FakePickable pickable;
        target->pickable = &pickable;
        attack.target = target;
        pickUp.drops = 0;
        robot->body->transform()->SetPosition({0, 0.65f, 0});

        RobotTeacherGrabAndDropTargetState state(*robot, aiInput, parameters, movePoints);
        RecordingMachine machine;
        // The state asks this machine for its switches, so it has to be set before OnStateBegin,
        // which may already ask for one.
        state.SetupAiStateMachineBehaviour(machine);
        state.OnStateBegin();
        // No switch yet means that a window was found and the grab succeeded; otherwise the state
        // would have headed back already.
        ASSERT_TRUE(machine.switches.empty()) << c.carry;
        EXPECT_EQ(state.TargetTransform(), stand);
        // The grab happens inside OnStateBegin, so this moment is the zero point for both times of
        // the case.
        const float grab = engine::Time::time();
        float thrown = -1.0f;
        // The 6 s limit lies beyond the latest expected throw at 4 s. If no throw comes, thrown
        // keeps its -1 and the comparison below fails.
        while (thrown < 0.0f && engine::Time::time() - grab < 6.0f) {
            RunFrames(1);
            const float t = engine::Time::time() - grab;
            // The test moves the robot itself, in one step. The small margin keeps rounding in the
            // time difference from delaying the arrival by a frame.
            if (t >= 1.0f + c.carry - 1e-4f)
                robot->body->transform()->SetPosition(stand->position());
            state.OnStateSyncUpdate();
            if (pickUp.drops > 0) thrown = t;
        }
        // The throw is noticed once per frame, so the measured time may be off by a frame step;
        // the tolerance allows for that.
        EXPECT_NEAR(thrown, c.throwAt, 0.021f) << c.carry;
        EXPECT_EQ(pickUp.drops, 1);
        EXPECT_EQ(attack.target, nullptr);
        ASSERT_EQ(machine.switches.size(), 1u);
        EXPECT_EQ(machine.switches[0], std::type_index(typeid(RobotTeacherReturnToIdlePointState)));
    }
}

TEST_F(RobotTeacherTest, NoWindowWithinAHundredMetresSendsTheRobotBackWithoutAGrab) {
    engine::GameObject* windowObject = engine::GameObject::Create("Window");
    // At 120 m the only window lies past the 100 m limit, so the search has to come back empty.
    windowObject->transform()->SetPosition({120, 0, 0});
    auto* window = windowObject->AddComponent<World::WindowPointsDataHolder>();
    Holder<RobotTeacherMovePointsData> movePoints;
    movePoints.data.windowDataHolders = {window};
    engine::GameObject* targetObject = engine::GameObject::Create("Target");
    auto* target = targetObject->AddComponent<FakeFighter>();
    target->conscious.conscious = false;
    FakePickable pickable;
    target->pickable = &pickable;
    attack.target = target;

    RobotTeacherGrabAndDropTargetState state(*robot, aiInput, parameters, movePoints);
    RecordingMachine machine;
    state.SetupAiStateMachineBehaviour(machine);
    EXPECT_EQ(state.FindNearestWindow(), nullptr);
    state.OnStateBegin();
    // No frame has run since OnStateBegin, so the switch back is made on entry, without waiting
    // for an update.
    ASSERT_EQ(machine.switches.size(), 1u);
    EXPECT_EQ(machine.switches[0], std::type_index(typeid(RobotTeacherReturnToIdlePointState)));
    // A living target stays the robot's: the next search drives straight to it.
    EXPECT_EQ(attack.target, target);
}

// The live component works without a robot around it. Damage far above its health of 1 is refused
// with false, and a direct call to kill it leaves both the living state and the health as they
// were.
TEST_F(RobotTeacherTest, KillsAndDamageChangeNothingForTheRobot) {
    RobotTeacherLiveComponent live;
    EXPECT_FALSE(live.TrySetDamage(100000, nullptr, nullptr, true, true));
    live.TriggerDeath(Characters::DeathType::Type::BloodExplosion, DeathSounds::Blades);
    EXPECT_TRUE(live.IsAlive());
    EXPECT_FLOAT_EQ(live.Health(), 1.0f);
}

}  // namespace
}  // namespace Brawnex::AI::test
