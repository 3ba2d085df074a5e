// The body parts control on a small hand-built rig (a hip, a spine and an
// arm): applying a mode row, repeated and missing modes, the gradual drive
// change with the pose reset, collider switches, copy modes, and the anchor
// resolver.

#include "fighters/body/CharacterBodyPartsControl.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "fighters/body/JointsAnchorResolver.h"
#include "tests/support/EngineFixture.h"

namespace Brawnex::Characters::test {
namespace {

using engine::ConfigurableJointMotion;
using engine::JointDrive;
using engine::Quaternion;
using Copy = AnimatedLimb::CopyMode;

// Packs a mode row from a few numbers. A negative drag means the drag is left alone, whereas 0 is
// still a value to apply; a twist of 0 leaves the angle limits alone.
BodyModeData Row(float spring, Copy copy, ConfigurableJointMotion motion, float mass, float drag,
                 float twist) {
    BodyModeData row;
    // The damper is a tenth of the spring and the maximum force is fixed, so the spring alone
    // identifies the row in the tests.
    row.jointDriveInstaller = {spring, spring / 10, 5000};
    row.animatedMode = copy;
    row.motion = motion;
    row.bodyMass = mass;
    row.needChangeBodyDrag = drag >= 0;
    row.bodyDrag = drag;
    row.canChangeAngle = twist > 0;
    // Twist 90, for example, gives x limits of -90 and 90, a y limit of 45 and a z limit of 30, so
    // a mixed-up axis shows.
    row.boneRotationData.lowAngularXLimit.limit = -twist;
    row.boneRotationData.highAngularXLimit.limit = twist;
    row.boneRotationData.angularYLimit.limit = twist / 2;
    row.boneRotationData.angularZLimit.limit = twist / 3;
    return row;
}

class CharacterBodyPartsControlTest : public engine::test::EngineFixture {
protected:
    // Builds the chain from hip to arm, fills the part lists and then wakes the control. Order
    // matters: the lists refer to the limbs, and waking has to find them complete.
    CharacterBodyPartsControlTest() {
        engine::RegisterPhysicsComponents();
        engine::GameObject* root = engine::GameObject::Create("Fighter");
        control = root->AddComponent<CharacterBodyPartsControl>();
        hip = MakeLimb("Hips", root->transform(), nullptr);
        spine = MakeLimb("Spine", hip->transform(), hip);
        arm = MakeLimb("Arm", spine->transform(), spine);
        // Set before waking so that the spine has a starting target other than identity; the
        // gradual Idle change returns it to this pose.
        spine->GetComponent<engine::ConfigurableJoint>()->SetTargetRotation(
            Quaternion::Euler(10, 0, 0));

        // The hip has to stay first, because the first body part keeps its collider when the body
        // turns off. The tests also rely on the spine being at index 1.
        control->bodyParts = {Part(BodyPart::Part::Root, hip), Part(BodyPart::Part::Body, spine)};
        control->handParts = {Part(BodyPart::Part::RightHand, arm)};
        engine::GameObject* legs = engine::GameObject::Create("Legs");
        legs->transform()->SetParent(root->transform());
        control->legsCollider = legs->AddComponent<engine::BoxCollider>();
        control->Awake();  // the limbs' OnStart; the control was made before its parts
    }

    // Makes a kinematic limb with its own collider, joint, twin and AnimatedLimb. Pass null for
    // connected to leave the joint without a connected body, as the hip does.
    engine::GameObject* MakeLimb(const std::string& name, engine::Transform* parent,
                                 engine::GameObject* connected) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent);
        go->AddComponent<engine::BoxCollider>();
        auto* body = go->AddComponent<engine::Rigidbody>();
        // Keeps the rig still while frames run, so changes in the tests come from the control.
        body->SetIsKinematic(true);
        auto* joint = go->AddComponent<engine::ConfigurableJoint>();
        if (connected) joint->SetConnectedBody(connected->GetComponent<engine::Rigidbody>());
        engine::GameObject* twin = engine::GameObject::Create(name + "Twin");
        twin->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 20));
        auto* limb = go->AddComponent<AnimatedLimb>();
        limb->targetLimb = twin->transform();
        // Starting on None means a copy mode seen later was set by a body mode row.
        limb->copyMode = Copy::None;
        return go;
    }

    // Gives a part its table of modes. The object may lack a collider, in which case the field is
    // simply null, as with the tail in a later test.
    static CharacterBodyPartData Part(BodyPart::Part part, engine::GameObject* element) {
        CharacterBodyPartData data;
        data.bodyPart = part;
        data.bodyElement = element;
        data.collider = element->GetComponent<engine::Collider>();
        const auto limited = ConfigurableJointMotion::Limited;
        // Each row has its own spring, so reading one drive tells which mode was applied: 1000 for
        // Idle, 0 for Death, 1200 for Walk, 800 for CompleteBattle.
        data.bodyModes = {
            {BodyMode::Idle, Row(1000, Copy::JointMode, limited, 4, 0.0f, 60)},
            {BodyMode::Death, Row(0, Copy::None, ConfigurableJointMotion::Free, 2, 0.5f, 90)},
            {BodyMode::Walk, Row(1200, Copy::TransformToNeededPosition, limited, 5, -1, 0)},
            {BodyMode::CompleteBattle, Row(800, Copy::WorldTransformMode, limited, 4, -1, 0)},
        };
        // Body parts of the Body kind get no Fight row, which gives the missing-mode test a part
        // that cannot follow.
        if (part != BodyPart::Part::Body)
            data.bodyModes.push_back(
                {BodyMode::Fight, Row(3000, Copy::JointMode, limited, 6, -1, 0)});
        return data;
    }

    static engine::ConfigurableJoint* Joint(engine::GameObject* go) {
        return go->GetComponent<engine::ConfigurableJoint>();
    }
    // Reads the x drive alone; tests that care about the other axes check the YZ drive themselves.
    static float Spring(engine::GameObject* go) {
        return Joint(go)->angularXDrive().positionSpring;
    }

    CharacterBodyPartsControl* control = nullptr;
    engine::GameObject* hip = nullptr;
    engine::GameObject* spine = nullptr;
    engine::GameObject* arm = nullptr;
};

TEST_F(CharacterBodyPartsControlTest, AModeSetsEveryRowValueOnEveryBodyAndHandPart) {
    // Initialising already applies Idle, so the springs stand at 1000 before Death takes them to
    // 0.
    control->Initialize();
    EXPECT_EQ(control->LastMode(), BodyMode::Idle);
    control->SetBodyMode(BodyMode::Death);

    EXPECT_EQ(control->LastMode(), BodyMode::Death);
    // Covers both lists, since the arm is a hand part and the other two are body parts.
    for (engine::GameObject* go : {hip, spine, arm}) {
        engine::ConfigurableJoint* joint = Joint(go);
        EXPECT_EQ(joint->angularXDrive().positionSpring, 0.0f) << go->name();
        EXPECT_EQ(joint->angularYZDrive().positionSpring, 0.0f) << go->name();
        EXPECT_EQ(joint->angularXDrive().maximumForce, 5000.0f);
        EXPECT_EQ(joint->angularYMotion(), ConfigurableJointMotion::Free);
        EXPECT_EQ(joint->highAngularXLimit().limit, 90.0f);
        EXPECT_EQ(joint->lowAngularXLimit().limit, -90.0f);
        EXPECT_EQ(joint->angularYLimit().limit, 45.0f);
        EXPECT_EQ(joint->angularZLimit().limit, 30.0f);
        auto* body = go->GetComponent<engine::Rigidbody>();
        EXPECT_EQ(body->mass(), 2.0f);
        EXPECT_EQ(body->drag(), 0.5f);
    }
    // A row that changes neither drag nor limits keeps them.
    control->SetBodyMode(BodyMode::Walk);
    EXPECT_EQ(Spring(arm), 1200.0f);
    // Walk has drag -1 and twist 0, so the 0.5 and the 90 degrees left by Death must survive.
    EXPECT_EQ(arm->GetComponent<engine::Rigidbody>()->drag(), 0.5f);
    EXPECT_EQ(Joint(arm)->highAngularXLimit().limit, 90.0f);
    EXPECT_EQ(arm->GetComponent<AnimatedLimb>()->GetCopyMode(), Copy::TransformToNeededPosition);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(CharacterBodyPartsControlTest, TheModeInForceIsNotAppliedAgain) {
    control->Initialize();
    // The 7 is a marker: applying Idle again would overwrite it with 1000.
    Joint(arm)->SetAngularXDrive(JointDrive{7, 0, 1});
    control->SetBodyMode(BodyMode::Idle);
    // Asking for a gradual change is ignored too, so no tween may be started for a mode already in
    // force.
    control->SetBodyMode(BodyMode::Idle, true);
    EXPECT_EQ(Spring(arm), 7.0f);
    EXPECT_FALSE(control->handParts[0].JointChangeProcessTween().IsActive());
}

TEST_F(CharacterBodyPartsControlTest, AMissingModeLeavesThatPartAndChangesTheOthers) {
    control->Initialize();
    control->SetBodyMode(BodyMode::Fight);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Not found body mode Fight for Body!"});
    // The spine keeps the Idle spring of 1000, while the parts that have the row go to 3000.
    EXPECT_EQ(Spring(spine), 1000.0f);
    EXPECT_EQ(Spring(hip), 3000.0f);
    EXPECT_EQ(Spring(arm), 3000.0f);
    // The mode in force moves on although one part could not follow, so LastMode does not prove
    // that each part has that mode's values.
    EXPECT_EQ(control->LastMode(), BodyMode::Fight);
}

TEST_F(CharacterBodyPartsControlTest, IdleByDegreesRaisesTheDrivesOverASecondAndResetsTheBody) {
    control->Initialize();
    const Quaternion initial = Quaternion::Euler(10, 0, 0);
    // The part remembers the joint's target from when the rig was set up, before any mode changed
    // it.
    EXPECT_EQ(control->bodyParts[1].BodyPartTarget(), initial);
    // Death brings the springs to 0, giving the gradual change its full range to climb; the next
    // line then turns the spine out of its starting pose.
    control->SetBodyMode(BodyMode::Death);
    Joint(spine)->SetTargetRotation(Quaternion::Euler(0, 45, 0));

    control->SetBodyMode(BodyMode::Idle, true);
    EXPECT_EQ(Joint(spine)->targetRotation(), initial);  // at once
    // The pose is reset immediately but the drives have not moved yet; they change as frames run.
    EXPECT_EQ(Spring(arm), 0.0f);
    RunFrames(25);  // 0.5 s: the default ease (out-quad) is three quarters there
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, so 750 of 1000. The spring climbs about 20
    // a frame there, so the tolerance covers being two frames off.
    EXPECT_NEAR(Spring(arm), 750.0f, 40.0f);
    EXPECT_EQ(Joint(arm)->angularYZDrive().positionSpring, Spring(arm));
    // Together with the earlier 25 frames this is 1.1 s, past the end of the one second change, so
    // the values must be exact.
    RunFrames(30);
    EXPECT_EQ(Spring(arm), 1000.0f);
    EXPECT_EQ(Spring(hip), 1000.0f);
    EXPECT_FALSE(control->handParts[0].JointChangeProcessTween().IsActive());

    // A mode change stops a running change.
    control->SetBodyMode(BodyMode::Death);
    control->SetBodyMode(BodyMode::Idle, true);
    // Leaves the change 0.2 s in, so a tween is still running when Walk arrives.
    RunFrames(10);
    control->SetBodyMode(BodyMode::Walk);
    // Long enough for the old tween to have finished; had it survived, it would have left 1000
    // instead of Walk's 1200.
    RunFrames(50);
    EXPECT_EQ(Spring(arm), 1200.0f);
}

TEST_F(CharacterBodyPartsControlTest, TheFirstBodyPartKeepsItsColliderWhenTheBodyTurnsOff) {
    // This switch covers the later body parts and the legs collider, while the hands have a switch
    // of their own.
    control->SetBodyCollidersStatus(false);
    // The first body part is the exception and stays solid.
    EXPECT_TRUE(hip->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(spine->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(control->legsCollider->enabled());
    EXPECT_TRUE(arm->GetComponent<engine::Collider>()->enabled());
    control->SetHandsCollidersStatus(false);
    EXPECT_FALSE(arm->GetComponent<engine::Collider>()->enabled());
    control->SetBodyCollidersStatus(true);
    control->SetHandsCollidersStatus(true);
    EXPECT_TRUE(spine->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(arm->GetComponent<engine::Collider>()->enabled());
}

TEST_F(CharacterBodyPartsControlTest, CopyModesFromTheTable) {
    control->Initialize();
    auto* limb = arm->GetComponent<AnimatedLimb>();
    EXPECT_EQ(limb->GetCopyMode(), Copy::JointMode);

    // None leaves the limb as it is, disabled or not.
    limb->SetStatus(false);
    control->SetBodyMode(BodyMode::Death);
    EXPECT_FALSE(limb->IsComponentEnabled());
    EXPECT_EQ(limb->GetCopyMode(), Copy::JointMode);

    // Modes a body mode cannot set are reported; the limb stays as it was.
    control->SetBodyMode(BodyMode::CompleteBattle);
    // One error for each of the three parts. The last one names the arm, so hand parts are handled
    // after body parts.
    EXPECT_EQ(log().Texts(engine::LogLevel::Error).size(), 3u);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error).back(),
              "Not found options for WorldTransformMode, check RightHand from Arm");
    EXPECT_EQ(limb->GetCopyMode(), Copy::JointMode);

    // Applied modes enable the limb.
    control->SetBodyMode(BodyMode::Idle);
    EXPECT_TRUE(limb->IsComponentEnabled());
}

TEST_F(CharacterBodyPartsControlTest, APartFindsItsAnimatedLimbOnceItIsAddedOrReplaced) {
    engine::GameObject* tail = engine::GameObject::Create("Tail");
    CharacterBodyPartData part = Part(BodyPart::Part::Body, tail);
    EXPECT_EQ(part.AnimatedLimb(), nullptr);
    // Asked twice on purpose: a failed search must not be remembered, or the limb added below
    // would not be found.
    EXPECT_EQ(part.AnimatedLimb(), nullptr);

    auto* first = tail->AddComponent<AnimatedLimb>();
    EXPECT_EQ(part.AnimatedLimb(), first);

    // Destroyed at once rather than at the end of a frame, so the part's remembered limb is
    // already gone at the next call and must not be returned.
    engine::Object::DestroyImmediate(first);
    EXPECT_EQ(part.AnimatedLimb(), nullptr);
    auto* second = tail->AddComponent<AnimatedLimb>();
    EXPECT_EQ(part.AnimatedLimb(), second);
}

TEST_F(CharacterBodyPartsControlTest, LookUpsOfMissingPartsAreReported) {
    // A missing part yields null together with a logged error, so callers have to check the
    // result.
    EXPECT_EQ(control->GetBodyPart(BodyPart::Part::Head, control->bodyParts), nullptr);
    EXPECT_EQ(
        log().Texts(engine::LogLevel::Error),
        std::vector<std::string>{
            "Not found needed Head part in parts Brawnex.Characters.CharacterBodyPartData[]!"});
    // The pointer refers to the element inside the list, not to a copy; it stops being valid if
    // the vector reallocates.
    EXPECT_EQ(control->GetBodyPart(BodyPart::Part::RightHand, control->handParts),
              &control->handParts[0]);
}

TEST(JointDriveInstallerTest, BuildsTheDriveOnceAndKeepsIt) {
    JointDriveInstaller installer{100, 10, 50};
    EXPECT_EQ(installer.JointDrive().positionSpring, 100.0f);
    // Changing the field after the first read has no effect, because the drive built from 100 is
    // kept.
    installer.positionSpring = 300;
    EXPECT_EQ(installer.JointDrive().positionSpring, 100.0f);

    // An installer with nothing set yields an all-zero drive, which does not count as built and so
    // is not kept for good.
    JointDriveInstaller empty;
    EXPECT_EQ(empty.JointDrive().maximumForce, 0.0f);
    empty.positionSpring = 5;  // an all-zero drive is built again
    EXPECT_EQ(empty.JointDrive().positionSpring, 5.0f);
}

TEST_F(CharacterBodyPartsControlTest, AnchorResolverWritesBackOnlyTheAnchorsThatMoved) {
    auto* resolver = control->gameObject()->AddComponent<JointsAnchorResolver>();
    // Joints are collected first, since the anchors stored below belong to the collected ones:
    // hip, spine and arm.
    resolver->SyncJoints();
    ASSERT_EQ(resolver->joints.size(), 3u);
    for (auto* joint : control->GetComponentsInChildren<engine::ConfigurableJoint>())
        joint->SetConnectedAnchor({0, 0.5f, 0});
    // Takes the current anchors as the reference, so the 0.5 offsets must be in place before this
    // call.
    resolver->SyncAnchorsOneScale();
    // Moved after the reference was taken, so the following call has a difference to undo.
    Joint(arm)->SetConnectedAnchor({1, 2, 3});

    resolver->SetAnchorsOneScale();
    EXPECT_EQ(Joint(arm)->connectedAnchor(), engine::Vector3(0, 0.5f, 0));
    Joint(spine)->SetConnectedAnchor({4, 4, 4});
    // No explicit call is made this time; the frame alone must restore the spine's anchor.
    RunFrames(1);  // also every frame
    EXPECT_EQ(Joint(spine)->connectedAnchor(), engine::Vector3(0, 0.5f, 0));
}

}  // namespace
}  // namespace Brawnex::Characters::test
