// Trigger and collision callbacks: one enter and one exit per collider pair,
// who receives them, kinematic bodies, static pairs that stay silent,
// disabled or destroyed colliders (no exit), switching to a trigger, and
// what a Collision carries.

#include <algorithm>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine::test {
namespace {

using PhysicsCallbacks = PhysicsFixture;

int CountOf(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// A static trigger zone around the origin, 2 m wide.
PhysicsRecorder* MakeZone(const std::string& name = "Zone") {
    GameObject* go = GameObject::Create(name);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
    return go->AddComponent<PhysicsRecorder>();
}

TEST_F(PhysicsCallbacks, ABodyWithSeveralCollidersEntersAndExitsOncePerColliderPair) {
    PhysicsRecorder* zone = MakeZone();
    // A compound body: one collider on the body object, two on children.
    GameObject* root = MakeObject("Body", {-4, 0, 0});
    root->AddComponent<SphereCollider>()->SetRadius(0.2f);
    for (const char* name : {"PartA", "PartB"}) {
        GameObject* part = MakeObject(name, {0, 0, 0}, root->transform());
        part->transform()->SetLocalPosition({0, name[4] == 'A' ? 0.3f : -0.3f, 0});
        part->AddComponent<SphereCollider>()->SetRadius(0.2f);
    }
    auto* body = root->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    auto* bodyLog = root->AddComponent<PhysicsRecorder>();
    body->SetVelocity({4, 0, 0});

    Steps(100);  // 8 m: through the zone and out
    EXPECT_GT(root->transform()->position().x, 3.0f);
    for (const char* name : {"Body", "PartA", "PartB"}) {
        EXPECT_EQ(CountOf(zone->calls, std::string("TriggerEnter:") + name), 1) << name;
        EXPECT_EQ(CountOf(zone->calls, std::string("TriggerExit:") + name), 1) << name;
    }
    EXPECT_EQ(zone->calls.size(), 6u);
    // The body's object hears about every one of its colliders' pairs.
    EXPECT_EQ(CountOf(bodyLog->calls, "TriggerEnter:Zone"), 3);
    EXPECT_EQ(CountOf(bodyLog->calls, "TriggerExit:Zone"), 3);
    EXPECT_GT(zone->stays, 0);
}

TEST_F(PhysicsCallbacks, TriggersFireForKinematicBodiesButNotForStaticColliders) {
    PhysicsRecorder* zone = MakeZone();
    MakeObject("Wall", {0.5f, 0, 0})->AddComponent<BoxCollider>();  // static, inside the zone
    Rigidbody* mover = MakeBoxBody("Mover", {-3, 0, 0}, {0.5f, 0.5f, 0.5f});
    mover->SetIsKinematic(true);
    Steps(2);
    for (int i = 0; i < 60; ++i) {
        mover->MovePosition(mover->position() + Vector3(0.1f, 0, 0));
        Steps(1);
    }
    EXPECT_EQ(zone->calls, (std::vector<std::string>{"TriggerEnter:Mover", "TriggerExit:Mover"}));
}

TEST_F(PhysicsCallbacks, DisabledDeactivatedOrDestroyedCollidersLeaveWithoutAnExit) {
    PhysicsRecorder* zone = MakeZone();
    Rigidbody* a = MakeSphereBody("A", {0, 0, 0}, 0.3f);
    Rigidbody* b = MakeSphereBody("B", {0.5f, 0, 0}, 0.2f);
    Rigidbody* c = MakeSphereBody("C", {-0.5f, 0, 0}, 0.2f);
    for (Rigidbody* r : {a, b, c}) r->SetUseGravity(false);
    Steps(3);
    EXPECT_EQ(CountOf(zone->calls, "TriggerEnter:A"), 1);
    zone->calls.clear();

    a->GetComponent<Collider>()->SetEnabled(false);
    b->gameObject()->SetActive(false);
    Object::Destroy(c->gameObject());
    Steps(5);
    EXPECT_TRUE(zone->calls.empty()) << zone->calls.front();

    // Back on inside the zone: a fresh enter.
    a->GetComponent<Collider>()->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(zone->calls, (std::vector<std::string>{"TriggerEnter:A"}));
}

TEST_F(PhysicsCallbacks, ACollisionCarriesTheImpactAndBothSidesHearIt) {
    GameObject* floor = MakeFloor();
    auto* floorLog = floor->AddComponent<PhysicsRecorder>();
    Rigidbody* ball = MakeSphereBody("Ball", {0, 2.0f, 0}, 0.5f, 2.0f);
    auto* ballLog = ball->gameObject()->AddComponent<PhysicsRecorder>();
    Steps(60);

    ASSERT_EQ(ballLog->collisions.size(), 1u);
    const Collision& hit = ballLog->collisions[0];
    // Fell 1.5 m: about sqrt(2 g h) = 5.4 m/s, the floor's velocity minus the ball's.
    EXPECT_NEAR(hit.relativeVelocity().y, 5.4f, 0.25f);
    EXPECT_NEAR(hit.relativeVelocity().x, 0.0f, 1e-4f);
    EXPECT_EQ(hit.collider(), floor->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_EQ(hit.gameObject(), floor);
    ASSERT_GE(hit.contactCount(), 1);
    const ContactPoint contact = hit.GetContact(0);
    ExpectNear(contact.normal(), {0, 1, 0}, 1e-3f);  // from the floor towards the ball
    EXPECT_NEAR(contact.point().y, 0.0f, 0.05f);
    EXPECT_EQ(contact.thisCollider(), ball->GetComponent<Collider>());
    EXPECT_GT(hit.impulse().y, 0.0f);

    ASSERT_EQ(floorLog->collisions.size(), 1u);
    EXPECT_EQ(floorLog->collisions[0].rigidbody(), ball);
    EXPECT_NEAR(floorLog->collisions[0].relativeVelocity().y, -hit.relativeVelocity().y, 1e-4f);
    ExpectNear(floorLog->collisions[0].GetContact(0).normal(), {0, -1, 0}, 1e-3f);
    EXPECT_GT(ballLog->stays, 10);
    EXPECT_EQ(ballLog->calls, (std::vector<std::string>{"CollisionEnter:Floor"}));

    // Lifted off: one exit each.
    ball->SetUseGravity(false);
    ball->SetVelocity({0, 3, 0});
    Steps(10);
    EXPECT_EQ(ballLog->calls,
              (std::vector<std::string>{"CollisionEnter:Floor", "CollisionExit:Floor"}));
    EXPECT_EQ(CountOf(floorLog->calls, "CollisionExit:Ball"), 1);
}

// Behaviours that override one physics callback, one through a base class.
struct ExitLog : MonoBehaviour {
    std::vector<std::string> exits;
    void OnTriggerExit(Collider& other) override { exits.push_back(other.name()); }
};
struct ZoneExitLog : ExitLog {};
struct LandingLog : MonoBehaviour {
    std::vector<std::string> landings;
    void OnCollisionEnter(const Collision& c) override {
        landings.push_back(c.gameObject()->name());
    }
};
struct Quiet : MonoBehaviour {
    void Update() override {}
};

TEST_F(PhysicsCallbacks, ABehaviourHearsTheKindOfCallbackItOverrides) {
    static_assert(detail::FrameCallbacksOf<ZoneExitLog>() == detail::kCallsTriggers);
    static_assert(detail::FrameCallbacksOf<LandingLog>() == detail::kCallsCollisions);
    static_assert(detail::FrameCallbacksOf<Quiet>() == detail::kCallsUpdate);
    MakeFloor()->AddComponent<Quiet>();
    GameObject* zone = GameObject::Create("Zone");
    zone->transform()->SetPosition({0, 1.6f, 0});  // well above the resting ball
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({2, 0.3f, 2});
    box->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ZoneExitLog>();
    // Falls through the zone onto the floor.
    Rigidbody* ball = MakeSphereBody("Ball", {0, 2.5f, 0});
    ball->gameObject()->AddComponent<Quiet>();
    auto* ballLog = ball->gameObject()->AddComponent<LandingLog>();
    Steps(100);
    EXPECT_EQ(zoneLog->exits, (std::vector<std::string>{"Ball"}));
    EXPECT_EQ(ballLog->landings, (std::vector<std::string>{"Floor"}));
}

// A listener that takes the place of a quiet behaviour (the object keeps its
// component count) hears the very next step, on either side of a pair.
TEST_F(PhysicsCallbacks, ABehaviourSwappedInMidGameHearsTheNextStep) {
    MakeFloor();
    Rigidbody* ball = MakeSphereBody("Ball", {0, 0.6f, 0});
    PhysicsRecorder* zone = MakeZone();
    GameObject* zoneObject = zone->gameObject();
    Object::DestroyImmediate(zone);
    GameObject* swapped[] = {ball->gameObject(), zoneObject};
    for (GameObject* go : swapped) go->AddComponent<Quiet>();
    Steps(50);  // the ball rests on the floor, inside the zone
    for (GameObject* go : swapped) {
        const size_t count = go->componentCount();
        Object::DestroyImmediate(go->GetComponent<Quiet>());
        auto* recorder = go->AddComponent<PhysicsRecorder>();
        ASSERT_EQ(go->componentCount(), count);
        Steps(1);
        EXPECT_GT(recorder->stays, 0) << go->name();
    }
}

TEST_F(PhysicsCallbacks, SwitchingToATriggerMidGameLetsTheBodyFallThrough) {
    GameObject* floor = MakeFloor();
    Rigidbody* crate = MakeBoxBody("Crate", {0, 0.5f, 0});
    auto* crateLog = crate->gameObject()->AddComponent<PhysicsRecorder>();
    Steps(20);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);

    floor->GetComponent<Collider>()->SetIsTrigger(true);
    Steps(20);
    EXPECT_LT(crate->transform()->position().y, 0.0f);
    EXPECT_EQ(CountOf(crateLog->calls, "CollisionExit:Floor"), 1);
    EXPECT_EQ(CountOf(crateLog->calls, "TriggerEnter:Floor"), 1);
}

}  // namespace
}  // namespace engine::test
