// Rigid bodies: gravity and the fixed step, landing, forces in the four
// modes, freezes, transform sync both ways, kinematic moves, determinism.

#include <cmath>

#include "engine/core/Time.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestFloor.h"

namespace engine::test {
namespace {

using PhysicsBody = PhysicsFixture;

TEST_F(PhysicsBody, FallsOneFixedStepPerFrameAndLandsOnTheFloor) {
    MakeFloor();
    Rigidbody* ball = MakeSphereBody("Ball", {0, 5, 0});

    // Ten frames of 0.02 s: exactly ten steps of semi-implicit Euler.
    Steps(10);
    const float dt = 0.02f, g = 9.81f;
    EXPECT_NEAR(ball->velocity().y, -g * dt * 10, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().y, 5.0f - g * dt * dt * (10 * 11 / 2), 1e-4f);
    // A frame shorter than the step runs no step.
    engine().RunFrame(0.01f);
    EXPECT_NEAR(ball->velocity().y, -g * dt * 10, 1e-4f);

    Steps(150);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball->velocity().magnitude(), 0.0f, 0.05f);
}

TEST_F(PhysicsBody, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expectedDeltaV;  // for a 10 N-ish push on a 2 kg body over one 0.02 s step
    };
    const Case cases[] = {{ForceMode::Force, 10.0f / 2.0f * 0.02f},
                          {ForceMode::Acceleration, 10.0f * 0.02f},
                          {ForceMode::Impulse, 10.0f / 2.0f},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        Rigidbody* body = MakeBoxBody("Box", {0, 10, 0}, Vector3::one(), 2.0f);
        body->SetUseGravity(false);
        Steps(1);
        body->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedDeltaV, 1e-4f) << EnumName(c.mode);
        // Continuous forces last one step only.
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedDeltaV, 1e-4f) << EnumName(c.mode);
        Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(PhysicsBody, TorqueAtAPositionAndFreezes) {
    Rigidbody* body = MakeBoxBody("Box", {0, 10, 0});
    body->SetUseGravity(false);
    Steps(1);
    // Off-centre push: moves and spins about z.
    body->AddForceAtPosition({0, 1, 0}, body->position() + Vector3(0.5f, 0, 0), ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(body->velocity().y, 1.0f, 1e-4f);
    EXPECT_GT(body->angularVelocity().z, 0.5f);
    EXPECT_NEAR(body->GetPointVelocity(body->position()).y, 1.0f, 1e-4f);

    Rigidbody* frozen = MakeBoxBody("Frozen", {5, 10, 0});
    frozen->SetUseGravity(false);
    frozen->SetConstraints(RigidbodyConstraints::FreezePositionX |
                           RigidbodyConstraints::FreezeRotation);
    Steps(1);
    frozen->AddForce({5, 5, 0}, ForceMode::VelocityChange);
    frozen->AddTorque({0, 0, 5}, ForceMode::VelocityChange);
    Steps(5);
    EXPECT_NEAR(frozen->transform()->position().x, 5.0f, 1e-5f);
    EXPECT_GT(frozen->transform()->position().y, 10.3f);
    EXPECT_NEAR(Quaternion::Angle(frozen->transform()->rotation(), Quaternion::identity()), 0.0f,
                1e-3f);
}

TEST_F(PhysicsBody, CodeMovesTeleportAndStepsWriteTransforms) {
    Rigidbody* body = MakeSphereBody("Ball", {0, 10, 0});
    Steps(5);
    const Vector3 velocity = body->velocity();
    body->transform()->SetPosition({3, 20, 0});
    Steps(1);
    // Teleported before the step, velocity kept, then one more step of falling.
    EXPECT_NEAR(body->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().y, velocity.y - 9.81f * 0.02f, 1e-4f);
    EXPECT_NEAR(body->transform()->position().y, 20.0f + body->velocity().y * 0.02f, 1e-4f);

    // The body's own position setter moves it now; the transform follows after the step.
    body->SetUseGravity(false);
    body->SetVelocity(Vector3::zero());
    body->SetPosition({-2, 1, 0});
    EXPECT_NEAR(body->position().x, -2.0f, 1e-5f);
    Steps(1);
    ExpectNear(body->transform()->position(), {-2, 1, 0}, 1e-4f);
}

TEST_F(PhysicsBody, CollidersOnChildObjectsJoinTheNearestBody) {
    Rigidbody* body = MakeBoxBody("Body", {0, 5, 0});
    body->SetUseGravity(false);
    GameObject* wing = MakeObject("Wing", {3, 5, 0});
    auto* wingBox = wing->AddComponent<BoxCollider>();  // static for now
    Steps(1);
    EXPECT_EQ(wingBox->attachedRigidbody(), nullptr);
    EXPECT_NEAR(body->centerOfMass().x, 0.0f, 1e-4f);

    wing->transform()->SetParent(body->transform());
    Steps(1);
    EXPECT_EQ(wingBox->attachedRigidbody(), body);
    // Mass spreads by volume: two equal boxes put the centre half way.
    EXPECT_NEAR(body->centerOfMass().x, 1.5f, 1e-3f);
    EXPECT_NEAR(body->worldCenterOfMass().x, 1.5f, 1e-3f);

    body->SetVelocity({0, 2, 0});
    Steps(10);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 20, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider(), wingBox);
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_NEAR(hit.point().y, body->transform()->position().y + 0.5f, 1e-3f);
    EXPECT_NEAR(body->transform()->position().y, 5.4f, 1e-3f);

    // Unparented again, the wing is static and stays behind.
    wing->transform()->SetParent(nullptr);
    Steps(10);
    EXPECT_EQ(wingBox->attachedRigidbody(), nullptr);
    EXPECT_NEAR(wing->transform()->position().y, 5.4f, 1e-3f);
    EXPECT_GT(body->transform()->position().y, 5.7f);
}

TEST_F(PhysicsBody, KinematicMovePositionPushesDynamicBodies) {
    MakeFloor();
    Rigidbody* pusher = MakeBoxBody("Pusher", {-2, 0.5f, 0});
    pusher->SetIsKinematic(true);
    Rigidbody* crate = MakeBoxBody("Crate", {0, 0.5f, 0});
    Steps(10);
    for (int i = 0; i < 50; ++i) {
        pusher->MovePosition(pusher->position() + Vector3(0.04f, 0, 0));
        Steps(1);
    }
    // The pusher followed its moves exactly; the crate was shoved along +x.
    EXPECT_NEAR(pusher->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_GT(crate->transform()->position().x, 0.8f);
    EXPECT_NEAR(pusher->velocity().x, 2.0f, 1e-3f);
}

// The same inputs give the same end state, bit for bit, in two fresh engines.
TEST(PhysicsDeterminism, TwoRunsOfOneSceneEndAlike) {
    RegisterPhysicsComponents();
    auto run = []() {
        ScopedLogCapture quiet;
        Engine engine;
        engine::test::CreateFloor(40);
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 12; ++i) {
            GameObject* go = GameObject::Create("Box");
            go->transform()->SetPosition({0.3f * (i % 3), 0.6f + 1.1f * i, 0.2f * (i % 2)});
            go->transform()->SetRotation(Quaternion::Euler(0, 7.0f * i, 3.0f * i));
            go->AddComponent<BoxCollider>();
            auto* body = go->AddComponent<Rigidbody>();
            body->SetMass(1.0f + i % 3);
            bodies.push_back(body);
        }
        for (int i = 0; i < 150; ++i) engine.RunFrame(0.02f);
        std::vector<float> state;
        for (Rigidbody* b : bodies) {
            const Vector3 p = b->transform()->position();
            const Quaternion q = b->transform()->rotation();
            state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return state;
    };
    const std::vector<float> first = run();
    EXPECT_EQ(first, run());
    // The stack did move: this is not two idle runs.
    EXPECT_LT(first[1 + 7 * 11], 0.6f + 1.1f * 11 - 1.0f);
}

}  // namespace
}  // namespace engine::test
