// Colliders beyond the basics: materials (bounce and friction with their
// combine modes), convex mesh colliders, continuous detection, sleep.

#include <memory>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine::test {
namespace {

using PhysicsColliders = PhysicsFixture;

// Sets static and dynamic friction to the same value and uses one combine mode for both friction
// and bounce. Each call builds a new material, so no two colliders tuned through it share one.
std::shared_ptr<PhysicMaterial> Material(float friction, float bounce,
                                         PhysicMaterialCombine combine) {
    auto m = std::make_shared<PhysicMaterial>("Test");
    m->dynamicFriction = m->staticFriction = friction;
    m->bounciness = bounce;
    m->frictionCombine = m->bounceCombine = combine;
    return m;
}

TEST_F(PhysicsColliders, MaterialsCombineBounceAndFriction) {
    using C = PhysicMaterialCombine;
    // When the two sides differ in mode, the stronger one decides: Average < Minimum < Multiply <
    // Maximum. The third case shows Multiply beating Minimum: 0.5 * 0.8 = 0.4, where the minimum
    // would be 0.5.
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, C::Average, 0.8f, C::Average), 0.5f);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, C::Average, 0.8f, C::Minimum), 0.2f);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.5f, C::Multiply, 0.8f, C::Minimum), 0.4f);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, C::Multiply, 0.8f, C::Maximum), 0.8f);

    MakeFloor();
    // A bouncy ball (its Maximum beats the floor's default Average) and a dead one.
    Rigidbody* bouncy = MakeSphereBody("Bouncy", {0, 3, 0});
    bouncy->GetComponent<Collider>()->SetSharedMaterial(Material(0.6f, 0.9f, C::Maximum));
    Rigidbody* dead = MakeSphereBody("Dead", {3, 3, 0});
    float bouncyPeak = 0.0f, deadPeak = 0.0f;
    bool bouncyLanded = false, deadLanded = false;
    for (int i = 0; i < 120; ++i) {
        Steps(1);
        // std::tie makes tuples of references, so although the binding is by value, writes to
        // landed and peak reach the outer variables.
        for (auto [body, landed, peak] :
             {std::tie(bouncy, bouncyLanded, bouncyPeak), std::tie(dead, deadLanded, deadPeak)}) {
            const float y = body->transform()->position().y;
            // The peak counts only from the first landing on; otherwise the starting height of 3
            // would be the peak for both balls.
            if (y < 0.6f) landed = true;
            if (landed) peak = std::max(peak, y);
        }
    }
    EXPECT_GT(bouncyPeak, 1.5f);
    EXPECT_LT(deadPeak, 0.6f);

    // Sliding: a push along the floor goes far on ice, not on rubber.
    Rigidbody* onIce = MakeBoxBody("Ice", {-5, 0.5f, 0});
    // Minimum outranks the floor's Average, so the pair's friction is 0 whatever the floor has. At
    // 4 m/s for 50 steps of 0.02 s the box covers about 4 m, past the 3.5 m bound.
    onIce->GetComponent<Collider>()->SetSharedMaterial(Material(0.0f, 0.0f, C::Minimum));
    Rigidbody* onRubber = MakeBoxBody("Rubber", {-5, 0.5f, 4});
    // With friction 1 the box stops after about v^2 / (2 g) = 16 / 19.6 = 0.8 m, inside the 1.2 m
    // bound.
    onRubber->GetComponent<Collider>()->material()->dynamicFriction = 1.0f;
    onRubber->GetComponent<Collider>()->material()->frictionCombine = C::Maximum;
    Steps(5);
    onIce->SetVelocity({4, 0, 0});
    onRubber->SetVelocity({4, 0, 0});
    Steps(50);
    EXPECT_GT(onIce->transform()->position().x, -5.0f + 3.5f);
    EXPECT_LT(onRubber->transform()->position().x, -5.0f + 1.2f);
}

TEST_F(PhysicsColliders, ConvexMeshCollidersAreTheHullOfTheirPoints) {
    MakeFloor();
    // A unit cube's corners plus an inner point the hull drops.
    std::vector<Vector3> points;
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) points.emplace_back(x, y, z);
    points.emplace_back(0.1f, 0.1f, 0.1f);
    GameObject* go = MakeObject("Hull", {0, 2, 0});
    // The corners at y = +-0.5 come to +-0.25, so the hull rests with its centre at 0.25 and its
    // bounds are 0.5 tall.
    go->transform()->SetLocalScale({1, 0.5f, 1});  // half as tall
    go->AddComponent<MeshCollider>()->SetVertices(points);
    go->AddComponent<Rigidbody>();
    Steps(100);
    EXPECT_NEAR(go->transform()->position().y, 0.25f, 0.03f);
    EXPECT_NEAR(go->GetComponent<Collider>()->bounds().size().y, 0.5f, 0.03f);

    GameObject* flat = MakeObject("Flat", {5, 2, 0});
    // Three points always lie in one plane, so they can't enclose a volume.
    flat->AddComponent<MeshCollider>()->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    Steps(1);
    EXPECT_TRUE(log().Contains(LogLevel::Warning,
                               "MeshCollider on \"Flat\" needs at least four points that span a "
                               "volume; it has no shape"));
}

TEST_F(PhysicsColliders, ContinuousDetectionStopsFastBodiesAtThinWalls) {
    for (CollisionDetectionMode mode :
         {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
        GameObject* wall = MakeObject("Wall", {5, 0, 0});
        wall->AddComponent<BoxCollider>()->SetSize({0.1f, 4, 4});
        Rigidbody* bullet = MakeSphereBody("Bullet", {0, 0, 0}, 0.05f, 0.01f);
        bullet->SetUseGravity(false);
        bullet->SetCollisionDetectionMode(mode);
        // The wall fills x 4.95 to 5.05 and the bullet's radius is 0.05. Discrete steps put it at
        // 3 and then 6, overlapping the wall at neither, so only a sweep between poses can find
        // the hit.
        bullet->SetVelocity({150, 0, 0});  // 3 m per step
        Steps(5);
        if (mode == CollisionDetectionMode::Discrete)
            EXPECT_GT(bullet->transform()->position().x, 6.0f);  // tunnelled through
        else
            EXPECT_LT(bullet->transform()->position().x, 5.0f);
        // Both go at once, so the next mode's bullet doesn't meet this pass's wall or bullet.
        Object::DestroyImmediate(wall);
        Object::DestroyImmediate(bullet->gameObject());
    }
}

TEST_F(PhysicsColliders, BodiesAtRestFallAsleepAndWakeUp) {
    MakeFloor();
    Rigidbody* crate = MakeBoxBody("Crate", {0, 0.5f, 0});
    Rigidbody* restless = MakeBoxBody("Restless", {3, 0.5f, 0});
    // No motion energy falls below a threshold of zero, so this crate stays awake under the same
    // conditions that let the other one sleep.
    restless->SetSleepThreshold(0.0f);
    Steps(200);
    EXPECT_TRUE(crate->IsSleeping());
    EXPECT_FALSE(restless->IsSleeping());
    // WakeUp and Sleep show in IsSleeping straight away, with no step between.
    crate->WakeUp();
    EXPECT_FALSE(crate->IsSleeping());
    crate->Sleep();
    EXPECT_TRUE(crate->IsSleeping());
    // The crate is asleep here, so the force must also wake it; otherwise it would stay at its
    // resting height of 0.5.
    crate->AddForce({0, 500, 0});
    Steps(5);
    EXPECT_FALSE(crate->IsSleeping());
    EXPECT_GT(crate->transform()->position().y, 0.55f);
}

}  // namespace
}  // namespace engine::test
