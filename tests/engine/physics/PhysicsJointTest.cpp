// Joints: drives reaching their targets (and limp without them), limits,
// anchors on scaled bodies, joints made and removed at run time, breaking,
// and collisions between jointed bodies.

#include <cmath>

#include "engine/physics/BallJoint.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Joint.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine::test {
namespace {

using M = ConfigurableJointMotion;

class PhysicsJoint : public PhysicsFixture {
protected:
    /// A 2 kg limb 0.4 m long hanging from a world anchor at (0, 2, 0): the
    /// joint is at its top end, linear motion locked, angular motion free.
    ConfigurableJoint* MakeLimb(const Quaternion& startRotation = Quaternion::identity()) {
        GameObject* go = MakeObject("Limb", {0, 2, 0});
        go->transform()->SetRotation(startRotation);
        go->transform()->SetPosition(Vector3(0, 2, 0) + startRotation * Vector3(0, -0.2f, 0));
        auto* capsule = go->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.05f);
        capsule->SetHeight(0.4f);
        limb = go->AddComponent<Rigidbody>();
        limb->SetMass(2.0f);
        auto* joint = go->AddComponent<ConfigurableJoint>();
        joint->SetAnchor({0, 0.2f, 0});
        joint->SetXMotion(M::Locked);
        joint->SetYMotion(M::Locked);
        joint->SetZMotion(M::Locked);
        return joint;
    }

    Rigidbody* limb = nullptr;
};

JointDrive Drive(float spring, float damper) {
    JointDrive d;
    d.positionSpring = spring;
    d.positionDamper = damper;
    return d;
}

TEST_F(PhysicsJoint, ADrivenLimbSettlesAtItsTargetAndHangsWithoutADrive) {
    struct Case {
        const char* name;
        RotationDriveMode mode;
        Vector3 axis;
        Quaternion pose;  // limb rotation to reach, in joint space
    };
    const Case cases[] = {
        {"slerp swing", RotationDriveMode::Slerp, Vector3::right(), Quaternion::Euler(0, 0, 60)},
        {"slerp mixed", RotationDriveMode::Slerp, Vector3::right(), Quaternion::Euler(30, 20, 45)},
        {"twist and swing", RotationDriveMode::XandYZ, Vector3::right(),
         Quaternion::Euler(40, 0, 30)},
        // Joint x along world z: a joint-space turn about x turns the limb about z.
        {"rotated axis", RotationDriveMode::Slerp, Vector3::forward(), Quaternion::Euler(40, 0, 0)},
    };
    for (const Case& c : cases) {
        ConfigurableJoint* joint = MakeLimb();
        joint->SetAxis(c.axis);
        joint->SetRotationDriveMode(c.mode);
        joint->SetSlerpDrive(Drive(3000, 60));
        joint->SetAngularXDrive(Drive(3000, 60));
        joint->SetAngularYZDrive(Drive(3000, 60));
        // The target is the joint pose: the inverse of the limb's turn.
        joint->SetTargetRotation(Quaternion::Inverse(c.pose));
        Steps(150);
        // The joint frame maps joint space to the limb's space.
        const Quaternion frame = c.axis == Vector3::forward()
                                     ? Quaternion::LookRotation(Vector3::left(), Vector3::up())
                                     : Quaternion::identity();
        const Quaternion expected = frame * c.pose * Quaternion::Inverse(frame);
        EXPECT_LT(Quaternion::Angle(limb->transform()->rotation(), expected), 3.0f) << c.name;
        // The anchor stayed at the world point.
        ExpectNear(limb->transform()->TransformPoint({0, 0.2f, 0}), {0, 2, 0}, 0.01f);

        // No drive: the same target means nothing and the limb swings down.
        joint->SetSlerpDrive(Drive(0, 0));
        joint->SetAngularXDrive(Drive(0, 0));
        joint->SetAngularYZDrive(Drive(0, 0));
        limb->SetAngularDrag(5.0f);
        Steps(250);
        EXPECT_LT(Vector3::Angle(limb->transform()->up(), Vector3::up()), 5.0f) << c.name;
        Object::DestroyImmediate(limb->gameObject());
    }
}

TEST_F(PhysicsJoint, TheTargetIsRelativeToThePoseWhenTheJointWasMade) {
    const Quaternion start = Quaternion::Euler(30, 0, 0);
    ConfigurableJoint* joint = MakeLimb(start);
    joint->SetSlerpDrive(Drive(3000, 60));
    joint->SetRotationDriveMode(RotationDriveMode::Slerp);
    Steps(50);
    EXPECT_LT(Quaternion::Angle(limb->transform()->rotation(), start), 2.0f);  // holds its start
    const Quaternion turn = Quaternion::Euler(0, 0, 45);
    joint->SetTargetRotation(Quaternion::Inverse(turn));
    Steps(150);
    EXPECT_LT(Quaternion::Angle(limb->transform()->rotation(), start * turn), 3.0f);
}

// Settings written several times between steps (a limb following its
// animation) reach the drive as their last values; a joint that goes with a
// change still pending leaves nothing behind.
TEST_F(PhysicsJoint, TheLastDriveSettingsBeforeAStepAreTheOnesThatCount) {
    const Quaternion turn = Quaternion::Euler(0, 0, 45);
    const auto run = [&](bool detour) {
        ConfigurableJoint* joint = MakeLimb();
        joint->SetRotationDriveMode(RotationDriveMode::Slerp);
        joint->SetSlerpDrive(Drive(3000, 60));
        for (int step = 0; step < 100; ++step) {
            if (detour) {
                joint->SetTargetRotation(Quaternion::Euler(0, 0, -80));
                joint->SetSlerpDrive(Drive(10, 0));
                joint->SetSlerpDrive(Drive(3000, 60));
            }
            joint->SetTargetRotation(Quaternion::Inverse(turn));
            Steps(1);
        }
        const Quaternion rotation = limb->transform()->rotation();
        joint->SetTargetRotation(Quaternion::identity());
        Object::DestroyImmediate(joint);
        Steps(1);
        Object::DestroyImmediate(limb->gameObject());
        return rotation;
    };
    const Quaternion direct = run(false);
    EXPECT_LT(Quaternion::Angle(direct, turn), 3.0f);
    EXPECT_LT(Quaternion::Angle(run(true), direct), 0.01f);
}

TEST_F(PhysicsJoint, LimitsHold) {
    ConfigurableJoint* joint = MakeLimb();
    joint->SetAngularXMotion(M::Limited);
    joint->SetAngularYMotion(M::Locked);
    joint->SetAngularZMotion(M::Locked);
    SoftJointLimit low, high;
    low.limit = -20;
    high.limit = 30;
    joint->SetLowAngularXLimit(low);
    joint->SetHighAngularXLimit(high);
    limb->SetUseGravity(false);

    // The joint angle is the inverse of the limb's turn: the limb turns
    // between -high and -low about x.
    for (float push : {40.0f, -40.0f}) {
        for (int i = 0; i < 100; ++i) {
            limb->AddTorque({push, push * 0.3f, push * 0.3f});
            Steps(1);
        }
        const Quaternion q = limb->transform()->rotation();
        const Vector3 up = q * Vector3::up();
        const float twist = Vector3::SignedAngle(Vector3::up(), up, Vector3::right());
        if (push > 0)
            EXPECT_NEAR(twist, 20.0f, 2.0f);
        else
            EXPECT_NEAR(twist, -30.0f, 2.0f);
        // Locked swing axes: the limb's x stays on world x.
        EXPECT_LT(Vector3::Angle(q * Vector3::right(), Vector3::right()), 1.5f);
        ExpectNear(limb->transform()->TransformPoint({0, 0.2f, 0}), {0, 2, 0}, 0.01f);
    }

    // A linear limit: 0.3 m of travel along y.
    ConfigurableJoint* slider = MakeLimb();
    slider->SetYMotion(M::Limited);
    SoftJointLimit travel;
    travel.limit = 0.3f;
    slider->SetLinearLimit(travel);
    for (auto set : {&ConfigurableJoint::SetAngularXMotion, &ConfigurableJoint::SetAngularYMotion,
                     &ConfigurableJoint::SetAngularZMotion})
        (slider->*set)(M::Locked);
    Rigidbody* sliding = slider->GetComponent<Rigidbody>();
    Steps(60);
    EXPECT_NEAR(sliding->transform()->position().y, 1.8f - 0.3f, 0.01f);
}

TEST_F(PhysicsJoint, ACharacterJointHoldsItsSwingAndTwistLimits) {
    GameObject* go = MakeObject("Arm", {0, 1.8f, 0});
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.05f);
    capsule->SetHeight(0.4f);
    auto* arm = go->AddComponent<Rigidbody>();
    arm->SetUseGravity(false);
    auto* joint = go->AddComponent<CharacterJoint>();
    joint->SetAnchor({0, 0.2f, 0});
    joint->SetAxis(Vector3::up());          // twist about the arm
    joint->SetSwingAxis(Vector3::right());  // swing1 about x
    SoftJointLimit swing;
    swing.limit = 25.0f;
    joint->SetSwing1Limit(swing);
    joint->SetSwing2Limit(swing);
    for (int i = 0; i < 100; ++i) {
        arm->AddTorque({30, 0, 0});
        Steps(1);
    }
    const Vector3 down = arm->transform()->rotation() * Vector3::down();
    EXPECT_NEAR(Vector3::Angle(down, Vector3::down()), 25.0f, 2.0f);
    ExpectNear(arm->transform()->TransformPoint({0, 0.2f, 0}), {0, 2, 0}, 0.01f);
}

TEST_F(PhysicsJoint, AJointToAScaledBodyKeepsItsAnchorsWhileTheScaleChanges) {
    GameObject* parent = MakeObject("Parent", {0, 3, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    parent->AddComponent<BoxCollider>();  // 2 m wide once scaled
    auto* parentBody = parent->AddComponent<Rigidbody>();
    parentBody->SetIsKinematic(true);
    Rigidbody* child = MakeSphereBody("Child", {0, 1.5f, 0}, 0.25f);
    auto* joint = child->gameObject()->AddComponent<BallJoint>();
    joint->SetConnectedBody(parentBody);
    joint->SetAnchor({0, 0.5f, 0});  // the parent's bottom face, (0, 2, 0)
    ExpectNear(joint->connectedAnchor(), {0, -0.5f, 0}, 1e-4f);

    auto anchorsApart = [&] {
        return Vector3::Distance(child->transform()->TransformPoint(joint->anchor()),
                                 parent->transform()->TransformPoint(joint->connectedAnchor()));
    };
    Steps(50);
    EXPECT_LT(anchorsApart(), 0.01f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 3, 0}, {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.point().x, 1.0f, 1e-3f);  // the box collider scaled with it

    // Shrink the parent to half over a second: the child follows its anchor.
    for (int i = 1; i <= 50; ++i) {
        const float s = 2.0f - i / 50.0f;
        parent->transform()->SetLocalScale({s, s, s});
        Steps(1);
    }
    Steps(25);
    EXPECT_LT(anchorsApart(), 0.01f);
    EXPECT_NEAR(child->transform()->position().y, 2.5f - 0.5f, 0.02f);
    ASSERT_TRUE(Physics::Raycast({3, 3, 0}, {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.point().x, 0.5f, 1e-3f);
}

// A resolver that keeps anchors at their one-scale values writes every joint's
// connected anchor every frame; neither that nor a real anchor move may
// re-base the drive target on the pose of the moment.
TEST_F(PhysicsJoint, WritingAnchorsKeepsTheJointsRestPose) {
    GameObject* parent = MakeObject("Parent", {0, 2.1f, 0});
    parent->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    auto* parentBody = parent->AddComponent<Rigidbody>();
    parentBody->SetIsKinematic(true);
    ConfigurableJoint* joint = MakeLimb();
    joint->SetConnectedBody(parentBody);
    joint->SetRotationDriveMode(RotationDriveMode::Slerp);
    joint->SetSlerpDrive(Drive(3000, 60));
    const Quaternion pose = Quaternion::Euler(0, 0, 60);
    joint->SetTargetRotation(Quaternion::Inverse(pose));
    Steps(1);
    const Vector3 stored = joint->connectedAnchor();
    ExpectNear(stored, {0, -0.1f, 0}, 1e-4f);

    // 10 s with the unchanged anchor written back each frame.
    for (int i = 0; i < 500; ++i) {
        joint->SetConnectedAnchor(stored);
        Steps(1);
    }
    EXPECT_LT(Quaternion::Angle(limb->transform()->rotation(), pose), 3.0f);
    ExpectNear(joint->connectedAnchor(), stored, 0.0f);

    // A real move of the anchor: the limb follows it and keeps its target.
    const Vector3 moved = stored + Vector3(0.05f, 0, 0);
    for (int i = 0; i < 100; ++i) {
        joint->SetConnectedAnchor(moved);
        Steps(1);
    }
    EXPECT_LT(Quaternion::Angle(limb->transform()->rotation(), pose), 3.0f);
    ExpectNear(limb->transform()->TransformPoint(joint->anchor()),
               parent->transform()->TransformPoint(moved), 0.01f);
    // The same for the joint's own anchor, the connected one following it.
    joint->SetAutoConfigureConnectedAnchor(true);
    joint->SetAnchor({0, 0.15f, 0});
    Steps(100);
    EXPECT_LT(Quaternion::Angle(limb->transform()->rotation(), pose), 3.0f);
    EXPECT_TRUE(log().Texts(LogLevel::Error).empty());
}

TEST_F(PhysicsJoint, JointsComeAndGoAtRunTime) {
    Rigidbody* body = MakeBoxBody("Hanging", {0, 5, 0});
    auto* first = body->gameObject()->AddComponent<FixedJoint>();  // to the world
    Steps(25);
    EXPECT_NEAR(body->transform()->position().y, 5.0f, 0.01f);

    Object::Destroy(first);
    Steps(25);
    const float fallen = body->transform()->position().y;
    EXPECT_LT(fallen, 4.0f);

    body->gameObject()->AddComponent<FixedJoint>();
    Steps(25);
    EXPECT_NEAR(body->transform()->position().y, fallen, 0.05f);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.05f);

    // A joint can be made before its connected body has one.
    GameObject* late = MakeObject("Late", body->transform()->position() - Vector3(0, 3, 0));
    late->AddComponent<BoxCollider>();
    auto* lateJoint = late->AddComponent<BallJoint>();
    lateJoint->SetConnectedBody(body);
    late->AddComponent<Rigidbody>();
    Steps(25);
    EXPECT_NEAR(Vector3::Distance(late->transform()->position(), body->transform()->position()),
                3.0f, 0.05f);
}

class BreakListener : public MonoBehaviour {
public:
    void OnJointBreak(float force) override { forces.push_back(force); }
    std::vector<float> forces;
};

TEST_F(PhysicsJoint, AnOverloadedJointBreaksOnceAndGoes) {
    Rigidbody* heavy = MakeBoxBody("Heavy", {0, 5, 0}, Vector3::one(), 10.0f);
    auto* weak = heavy->gameObject()->AddComponent<FixedJoint>();
    weak->SetBreakForce(50.0f);  // holds less than the 98 N weight
    auto* listener = heavy->gameObject()->AddComponent<BreakListener>();
    std::vector<float> events;
    weak->OnJointBreak.Subscribe([&](float f) { events.push_back(f); });

    Rigidbody* light = MakeBoxBody("Light", {3, 5, 0}, Vector3::one(), 1.0f);
    auto* strong = light->gameObject()->AddComponent<FixedJoint>();
    strong->SetBreakForce(50.0f);

    Steps(30);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_GT(events[0], 50.0f);
    EXPECT_EQ(listener->forces, events);
    EXPECT_EQ(heavy->GetComponent<FixedJoint>(), nullptr);
    EXPECT_LT(heavy->transform()->position().y, 4.5f);
    EXPECT_NEAR(light->transform()->position().y, 5.0f, 0.01f);
    EXPECT_NE(light->GetComponent<FixedJoint>(), nullptr);
}

TEST_F(PhysicsJoint, JointedBodiesCollideOnlyWhenAllowed) {
    for (bool allowed : {false, true}) {
        Rigidbody* a = MakeBoxBody("A", {0, 5, 0});
        Rigidbody* b = MakeBoxBody("B", {0.5f, 5, 0});  // half inside A
        for (Rigidbody* r : {a, b}) r->SetUseGravity(false);
        auto* joint = b->gameObject()->AddComponent<ConfigurableJoint>();  // all motion free
        joint->SetConnectedBody(a);
        joint->SetEnableCollision(allowed);
        Steps(20);
        const float apart =
            Vector3::Distance(a->transform()->position(), b->transform()->position());
        if (allowed)
            EXPECT_GT(apart, 0.95f);
        else
            EXPECT_NEAR(apart, 0.5f, 1e-3f);
        Object::DestroyImmediate(a->gameObject());
        Object::DestroyImmediate(b->gameObject());
    }
}

}  // namespace
}  // namespace engine::test
