// AnimatedLimb: each copy mode, the callback its update mode selects, the
// JointLerp factor (frame time x power, clamped) and the reset when disabled.

#include "fighters/body/AnimatedLimb.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Copy = AnimatedLimb::CopyMode;
using Update = AnimatedLimb::UpdateMode;

class AnimatedLimbTest : public engine::test::EngineFixture {
protected:
    // Builds a limb with a joint and a separate twin to copy from. The twin's rotation differs
    // from the limb's, so a copy that did not happen cannot pass for one that did.
    AnimatedLimbTest() {
        engine::RegisterPhysicsComponents();
        engine::GameObject* go = engine::GameObject::Create("Forearm");
        // Set before OnStart, which records the local rotation as the limb's initial rotation.
        go->transform()->SetLocalRotation(start);
        // Kinematic, so physics frames do not move the limb and the tests see just what the copy
        // does.
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        joint = go->AddComponent<engine::ConfigurableJoint>();
        twin = engine::GameObject::Create("ForearmTwin")->transform();
        twin->SetPosition({1, 2, 3});
        twin->SetLocalRotation(Quaternion::Euler(-40, 0, 0));
        limb = go->AddComponent<AnimatedLimb>();
        // The twin must be assigned before OnStart, which otherwise treats the limb as having no
        // target.
        limb->targetLimb = twin;
        limb->OnStart();
    }

    const Quaternion start = Quaternion::Euler(0, 0, 10);
    engine::ConfigurableJoint* joint = nullptr;
    engine::Transform* twin = nullptr;
    AnimatedLimb* limb = nullptr;
};

// A quaternion and its negative describe the same rotation, hence the absolute value. A dot of 1 -
// 0.00001 still allows roughly half a degree of difference.
static bool Same(const Quaternion& a, const Quaternion& b) {
    return std::fabs(Quaternion::Dot(a, b)) > 1.0f - 1e-5f;
}

TEST_F(AnimatedLimbTest, JointModeDrivesTheJointTowardsTheTwinsLocalRotation) {
    EXPECT_EQ(limb->configurableJoint.get(), joint);
    EXPECT_EQ(limb->initialRotation, start);
    limb->OnFixedUpdate();
    // Axis x, secondary y: joint space is local space.
    EXPECT_TRUE(Same(joint->targetRotation(), Quaternion::Inverse(twin->localRotation()) * start));
    EXPECT_EQ(joint->targetPosition(), Vector3(1, 2, 3));
}

TEST_F(AnimatedLimbTest, OnlyTheSelectedCallbackCopiesAndOnlyWhileEnabled) {
    limb->updateMode = Update::LateUpdate;
    // Neither call may copy while LateUpdate is selected; identity is the joint's untouched target
    // and so marks that nothing happened.
    limb->OnFixedUpdate();
    limb->OnUpdate();
    EXPECT_EQ(joint->targetRotation(), Quaternion::identity());
    // Being enabled is a second condition: the selected callback is called here and must still do
    // nothing.
    limb->SetIsEnabled(false);
    limb->OnLateUpdate();
    EXPECT_EQ(joint->targetRotation(), Quaternion::identity());
    limb->SetIsEnabled(true);
    limb->OnLateUpdate();
    EXPECT_NE(joint->targetRotation(), Quaternion::identity());

    // Outside a body parts control a limb runs from its own physics step.
    limb->updateMode = Update::FixedUpdate;
    // Put back to identity so that a copy made by the coming frames would show.
    joint->SetTargetRotation(Quaternion::identity());
    RunFrames(1);
    EXPECT_EQ(joint->targetRotation(), Quaternion::identity());
    limb->shouldSelfUpdate = true;
    RunFrames(1);
    EXPECT_NE(joint->targetRotation(), Quaternion::identity());
}

TEST_F(AnimatedLimbTest, JointLerpMovesByFrameTimeTimesPowerClamped) {
    limb->SetCopyMode(Copy::JointLerp);
    // In this mode the goal is the twin's world rotation times the start rotation, without the
    // inverse that JointMode applies.
    const Quaternion goal = twin->rotation() * start;
    struct Case {
        float power;
        float factor;
    };
    // The frame time is 0.02 s, so power 10 gives 0.2, while power 100 gives 2 and is clamped to
    // 1.
    for (const Case c : {Case{10, 0.2f}, Case{100, 1.0f}}) {
        // The lerp starts from the joint's current target, so each case must begin at identity for
        // the expectation to hold.
        joint->SetTargetRotation(Quaternion::identity());
        limb->power = c.power;
        RunFrames(1);  // sets the frame time to 0.02 s
        // Since shouldSelfUpdate is off, the frame before did not copy, and this is the one step
        // taken. A second one would move the joint further than the factor says.
        limb->OnFixedUpdate();
        EXPECT_TRUE(
            Same(joint->targetRotation(), Quaternion::Lerp(Quaternion::identity(), goal, c.factor)))
            << "power " << c.power;
    }
    // The last case had factor 1, so a single step must have landed on the goal itself.
    EXPECT_TRUE(Same(joint->targetRotation(), goal));
}

TEST_F(AnimatedLimbTest, TransformToNeededPositionEasesTowardsTheFixedRotation) {
    limb->SetCopyMode(Copy::TransformToNeededPosition);
    const Quaternion needed = Quaternion::Euler(0, 90, 0);
    // The four components go in the order x, y, z, w, and the twin plays no part in this mode's
    // goal.
    limb->neededRotation = {needed.x, needed.y, needed.z, needed.w};
    limb->power = 25;  // factor 0.5 at 0.02 s
    RunFrames(1);
    limb->OnFixedUpdate();
    EXPECT_TRUE(
        Same(joint->targetRotation(), Quaternion::Lerp(Quaternion::identity(), needed, 0.5f)));
}

TEST_F(AnimatedLimbTest, TransformModesCopyThePose) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // The raised parent separates local from world space. Copying the local position (1, 2, 3)
    // puts the limb at world (1, 7, 3); the world mode has to bring it to (1, 2, 3).
    parent->transform()->SetPosition({0, 5, 0});
    limb->transform()->SetParent(parent->transform());
    limb->SetCopyMode(Copy::TransformMode);
    limb->OnFixedUpdate();
    EXPECT_EQ(limb->transform()->localPosition(), twin->localPosition());
    EXPECT_TRUE(Same(limb->transform()->localRotation(), twin->localRotation()));

    limb->SetCopyMode(Copy::WorldTransformMode);
    limb->OnFixedUpdate();
    EXPECT_EQ(limb->transform()->position(), twin->position());
}

TEST_F(AnimatedLimbTest, WithoutATargetTheLimbNeverMoves) {
    engine::GameObject* go = engine::GameObject::Create("Loose");
    // This object has neither a body nor a joint, so the limb must cope without them as well as
    // without a twin.
    auto* loose = go->AddComponent<AnimatedLimb>();
    loose->isDebug = true;
    loose->OnStart();
    EXPECT_EQ(
        log().Texts(engine::LogLevel::Warning),
        std::vector<std::string>{"TargetTransform limb is not assigned on object <b>Loose</b>"});
    // Asking for a mode is refused without a target: the limb stays on None, which keeps the later
    // update from reaching for a missing twin.
    loose->SetCopyMode(Copy::JointMode);
    EXPECT_EQ(loose->GetCopyMode(), Copy::None);
    loose->OnFixedUpdate();  // nothing to do, nothing reported
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(AnimatedLimbTest, DisablingReturnsTheJointToTheStartingPose) {
    // Copying first moves the joint away from its starting pose; without this the reset could not
    // be told from doing nothing.
    limb->OnFixedUpdate();
    limb->SetStatus(false);
    EXPECT_EQ(joint->targetPosition(), Vector3::zero());
    // The rotation returns to the recorded starting one, not to identity, while the position
    // target goes to zero.
    EXPECT_TRUE(Same(joint->targetRotation(), start));
    EXPECT_FALSE(limb->IsCanUpdate());
}

}  // namespace
}  // namespace Brawnex::Characters::test
