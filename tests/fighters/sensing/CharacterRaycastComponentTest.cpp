// Ground and overlap sensing on a real physics floor, with a simple fighter:
// an entity with a kinematic box for its main rigid body and a ground ray
// point below it.

#include "fighters/sensing/CharacterRaycastComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/di/TickableManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "fighters/CharacterControl.h"
#include "fighters/damage/DamageGetterCollision.h"
#include "fighters/sensing/CharacterConeRaycastComponent.h"
#include "services/scene/CustomPhysicalMaterial.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestFloor.h"

namespace Brawnex::Characters::test {
namespace {

using engine::GameObject;
using engine::Vector3;

/// A fighter entity with a main rigid body (a kinematic box whose centre is
/// `at`, facing +z) and, unless left out, a ground ray point `pointHeight`
/// below the body's centre.
struct SimpleFighter {
    CharacterControl* control = nullptr;
    engine::Rigidbody* body = nullptr;
    // Stays null when the fighter is built without a ground point, so PartOf, which reads it,
    // needs a fighter that has one.
    GameObject* point = nullptr;

    SimpleFighter(const std::string& name, const Vector3& at, float pointHeight = 0.5f,
                  bool withPoint = true) {
        GameObject* root = GameObject::Create(name);
        control = root->AddComponent<CharacterControl>();
        GameObject* hips = GameObject::Create(name + "Hips");
        hips->transform()->SetParent(root->transform());
        hips->transform()->SetPosition(at);
        hips->SetLayer(engine::LayerMask::NameToLayer("Actor"));
        hips->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
        body = hips->AddComponent<engine::Rigidbody>();
        // Being kinematic, the body ignores gravity and hangs at the height a test gives it while
        // frames run.
        body->SetIsKinematic(true);
        control->physicalData.characterRigidbody = body;
        if (withPoint) {
            point = GameObject::Create(name + "GroundPoint");
            // As a child of the hips, the point follows when a test moves the body: a body moved
            // to y = 3 takes its point to y = 2.5.
            point->transform()->SetParent(hips->transform());
            point->transform()->SetPosition(at - Vector3(0, pointHeight, 0));
            control->physicalData.groundRaycastPoint = point->transform();
        }
    }

    /// A body part of `owner` (a box getter) under this fighter's ground point.
    GameObject* PartOf(CharacterControl* owner, float topBelowPoint) const {
        GameObject* part = GameObject::Create("Part");
        // The box is 0.2 high, so a centre 0.1 further down puts its top exactly topBelowPoint
        // under the point. The part gets no parent and stays where it is until it is destroyed.
        part->transform()->SetPosition(point->transform()->position() -
                                       Vector3(0, topBelowPoint + 0.1f, 0));
        part->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.2f, 0.4f});
        part->AddComponent<DamageGetterCollision>()->fighterCharacterControl = owner;
        return part;
    }
};

class GroundSensing : public engine::test::EngineFixture {
protected:
    GroundSensing() {
        engine::RegisterPhysicsComponents();
        parameters.itemPickupDistance = 0.8f;
        parameters.itemPickupVisualAngle = 90;
    }

    /// A static floor with its top at y = 0.
    static GameObject* MakeFloor() {
        engine::GameObject* floor = engine::test::CreateFloor(20);
        return floor;
    }

    // Hands back a component that is already initialized. The caller must call DeInitialize before
    // the fighter goes away, since the component was built on that fighter's control.
    template <class T = CharacterRaycastComponent>
    std::unique_ptr<T> Sense(SimpleFighter& f) {
        auto component = std::make_unique<T>(*f.control, parameters, ticks, *f.control);
        component->Initialize();
        return component;
    }

    /// One frame: the engine steps, then the fighters' frame tick.
    void Frame() {
        RunFrames(1);
        // Moved transforms must reach the physics scene before the tick, or the rays would be cast
        // against old collider positions.
        engine::Physics::SyncTransforms();
        ticks.Update();
    }

    CharacterBaseParameters parameters;
    engine::TickableManager ticks;
};

TEST_F(GroundSensing, GroundWithinTheRayLengthCounts) {
    MakeFloor();
    struct Case {
        float height;
        bool onGround;
    };
    // With the point 0.5 under the body's centre, height is the gap between point and floor. The
    // cases 0.3 and 0.31 pin the reach of the ray: the first still counts as ground, the second
    // does not.
    for (const Case c : {Case{0.1f, true}, Case{0.3f, true}, Case{0.31f, false}, Case{2, false}}) {
        SimpleFighter f("Fighter", {0, c.height + 0.5f, 0});
        auto sensing = Sense(f);
        Frame();
        EXPECT_EQ(sensing->IsOnGround(), c.onGround) << c.height;
        EXPECT_FLOAT_EQ(sensing->GroundFriction(), 1.0f) << c.height;
        EXPECT_FALSE(sensing->IsOnAnotherFighter());
        sensing->DeInitialize();
        engine::Object::DestroyImmediate(f.control->gameObject());
    }
    // Initialize and DeInitialize must balance: after four fighters no tickable may be left
    // behind.
    EXPECT_EQ(ticks.Count(), 0u);
}

TEST_F(GroundSensing, FrictionComesFromTheMaterialUnderFoot) {
    GameObject* floor = MakeFloor();
    SimpleFighter f("Fighter", {0, 0.6f, 0});
    auto sensing = Sense(f);
    // Before the first frame: nothing sensed yet.
    EXPECT_FALSE(sensing->IsOnGround());
    // Zero is only the value before the first tick; once a tick has run, a fighter in the air
    // reads 1 instead.
    EXPECT_FLOAT_EQ(sensing->GroundFriction(), 0.0f);
    EXPECT_TRUE(sensing->IsRaycastActive());

    Frame();
    EXPECT_FLOAT_EQ(sensing->GroundFriction(), 1.0f);  // no material: full grip
    // The material is added after the first sensed frame, so this passes only if the grip is read
    // anew from what lies under the point, not kept from before.
    floor->AddComponent<CustomPhysicalMaterial>()->SetFriction(0.15f);
    Frame();
    EXPECT_TRUE(sensing->IsOnGround());
    EXPECT_FLOAT_EQ(sensing->GroundFriction(), 0.15f);

    // In the air the grip reads 1 again.
    f.body->transform()->SetPosition({0, 3, 0});
    // The point is now 2.5 above the floor, far out of reach.
    Frame();
    EXPECT_FALSE(sensing->IsOnGround());
    EXPECT_FLOAT_EQ(sensing->GroundFriction(), 1.0f);

    // Layer 2 is not ground.
    GameObject* ghost = GameObject::Create("Ghost");
    ghost->SetLayer(2);
    ghost->transform()->SetPosition({0, 2.4f, 0});
    // The box's top is at 2.4 + 0.05 = 2.45, only 0.05 under the point at 2.5. It is well within
    // reach, so its layer alone must keep it from counting.
    ghost->AddComponent<engine::BoxCollider>()->SetSize({1, 0.1f, 1});
    ghost->AddComponent<CustomPhysicalMaterial>()->SetFriction(0.5f);
    Frame();
    EXPECT_FALSE(sensing->IsOnGround());
    sensing->DeInitialize();
}

TEST_F(GroundSensing, StandingOnAnotherFightersBodyButNotOnOnesOwn) {
    MakeFloor();
    // The ground point is at y = 2.5, so the floor is out of reach and any ground sensed here has
    // to be the part placed below.
    SimpleFighter a("A", {0, 3, 0});
    // B stands 5 away and serves only as the owner named by the part's damage getter; its own box
    // is nowhere near A's ray.
    SimpleFighter b("B", {5, 0.6f, 0});
    auto sensing = Sense(a);
    GameObject* otherPart = a.PartOf(b.control, 0.1f);
    Frame();
    EXPECT_TRUE(sensing->IsOnGround());
    EXPECT_TRUE(sensing->IsOnAnotherFighter());
    EXPECT_FLOAT_EQ(sensing->GroundFriction(), 1.0f);

    // The next part takes the same place, so this one has to be gone first or the ray could still
    // find B's.
    engine::Object::DestroyImmediate(otherPart);
    a.PartOf(a.control, 0.1f);
    Frame();
    // A fighter's own part still counts as ground; ownership only decides whether it is another
    // fighter.
    EXPECT_TRUE(sensing->IsOnGround());
    EXPECT_FALSE(sensing->IsOnAnotherFighter());
    sensing->DeInitialize();
}

TEST_F(GroundSensing, WithoutAGroundPointTheFighterIsNeverOnGround) {
    MakeFloor();
    // The body's box ends 0.15 above the floor, so closeness is not what is missing. The height of
    // 0 is unused because no point is made.
    SimpleFighter f("Fighter", {0, 0.3f, 0}, 0, false);
    auto sensing = Sense(f);
    Frame();
    EXPECT_FALSE(sensing->IsOnGround());
    // A fighter without a point is a valid setup and must not be reported as an error.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    sensing->DeInitialize();
}

class PickableSweep : public GroundSensing {
protected:
    /// A pick-able item: a small sphere on the "PickableItem" layer.
    static engine::Collider* Item(const std::string& name, const Vector3& at) {
        GameObject* item = GameObject::Create(name);
        item->SetLayer(engine::LayerMask::NameToLayer("PickableItem"));
        item->transform()->SetPosition(at);
        auto* sphere = item->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.1f);
        return sphere;
    }
};

TEST_F(PickableSweep, ThePlainSweepKeepsTheFirstHitInEntryZeroOfFive) {
    MakeFloor();
    SimpleFighter f("Fighter", {0, 1, 0});
    auto sensing = Sense(f);
    // Starts at a value no sweep reports, which shows that the call itself writes the count.
    int count = -1;
    std::vector<engine::Collider*> hits = sensing->GetOverlapHitColliders(count);
    // The plain sweep reports the size of its array, not the number of hits, so a caller has to
    // check the entries for null.
    EXPECT_EQ(count, 5);
    ASSERT_EQ(hits.size(), 5u);
    for (engine::Collider* hit : hits) EXPECT_EQ(hit, nullptr);

    // The sphere (radius 0.8) comes down from 0.96 above the body's centre:
    // it meets the knocked-out fighter first, then A, then B.
    engine::Collider* a = Item("A", {0, 0.5f, 0.5f});
    Item("B", {0.5f, 0.3f, 0});
    GameObject* knockedOut = GameObject::Create("KnockedOut");
    knockedOut->SetLayer(engine::LayerMask::NameToLayer("PickableCharacter"));
    knockedOut->transform()->SetPosition({-0.5f, 1.1f, 0});
    auto* knockedOutBox = knockedOut->AddComponent<engine::BoxCollider>();
    knockedOutBox->SetSize({0.2f, 0.2f, 0.2f});
    // Item puts it on the pick-able layer, so the layer is changed afterwards; on layer 0 the
    // sweep must pass it over.
    Item("OtherLayer", {0, 1.4f, 0.1f})->gameObject()->SetLayer(0);
    // No frame runs in this test, so the new colliders' positions are pushed to physics by hand.
    engine::Physics::SyncTransforms();

    hits = sensing->GetOverlapHitColliders(count);
    EXPECT_EQ(count, 5);
    ASSERT_EQ(hits.size(), 5u);
    // Starting with its centre at y = 1.96, the sphere touches the box at about 1.89, A at about
    // 1.25 and B at about 1.05.
    EXPECT_EQ(hits[0], knockedOutBox);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_EQ(hits[i], nullptr);

    engine::Object::DestroyImmediate(knockedOut);
    hits = sensing->GetOverlapHitColliders(count);
    EXPECT_EQ(hits[0], a);
    // B is still in the path, yet only the first hit is kept.
    EXPECT_EQ(hits[1], nullptr);
    sensing->DeInitialize();
}

TEST_F(PickableSweep, TheConeKeepsOnlyWhatLiesInFront) {
    MakeFloor();
    SimpleFighter f("Fighter", {0, 1, 0});
    auto sensing = Sense<CharacterConeRaycastComponent>(f);
    // Half of the 90 degrees set in the fixture, measured to either side of the facing direction.
    EXPECT_FLOAT_EQ(sensing->HalfVisionAngle(), 45.0f);
    struct Case {
        const char* name;
        Vector3 at;
        bool kept;
    };
    // The items lie within the 0.8 pick-up distance, so the angle decides. Ahead is about 9
    // degrees off +z on the ground plane, while AtTheHalfAngle is at 45 there, which is already
    // outside. AtTheBody has no direction to measure and must still be kept.
    for (const Case c :
         {Case{"Ahead", {0.1f, 1.2f, 0.6f}, true}, Case{"Behind", {0, 1.2f, -0.6f}, false},
          Case{"AtTheHalfAngle", {0.5f, 1.2f, 0.5f}, false}, Case{"AtTheBody", {0, 1, 0}, true}}) {
        engine::Collider* item = Item(c.name, c.at);
        engine::Physics::SyncTransforms();
        int count = -1;
        const std::vector<engine::Collider*> hits = sensing->GetOverlapHitColliders(count);
        // Unlike the plain sweep, the cone counts real hits and returns a list of just that
        // length.
        EXPECT_EQ(count, c.kept ? 1 : 0) << c.name;
        EXPECT_EQ(hits.size(), static_cast<size_t>(count)) << c.name;
        // A failed EXPECT does not stop the test, so the empty check keeps hits[0] from reading
        // past the end.
        if (c.kept && !hits.empty()) {
            EXPECT_EQ(hits[0], item) << c.name;
        }
        // Each case needs the scene to itself, or an item left from an earlier pass would add to
        // the count.
        engine::Object::DestroyImmediate(item->gameObject());
    }
    sensing->DeInitialize();
}

}  // namespace
}  // namespace Brawnex::Characters::test
