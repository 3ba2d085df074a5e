// Queries: rays (hit data, masks, triggers, starting inside), sphere casts
// (start overlaps are not reported), overlaps, penetration and batches.

#include <array>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastCommand.h"
#include "engine/physics/SpherecastCommand.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine::test {
namespace {

// Each test gets a fresh copy of one small scene laid out along the x axis, and most expected
// numbers come from its faces. The trigger, a sphere of radius 0.5, spans x 1.5 to 2.5, the wall
// 4.5 to 5.5 and the crate 9.5 to 10.5. Moving or resizing one of these changes distances, hit
// order and hit counts throughout the tests below.
class PhysicsQuery : public PhysicsFixture {
protected:
    // A static wall at x = 5 (layer Default), a body crate at x = 10 (layer
    // Actor) and a trigger at x = 2; all centred on the x axis at y = 0.
    void SetUp() override {
        wall = MakeObject("Wall", {5, 0, 0})->AddComponent<BoxCollider>();
        // Four units high and centred on y = 0, so the top is at y = 2. The sphere cast batch
        // relies on that to pass above it.
        wall->SetSize({1, 4, 4});
        crate = MakeBoxBody("Crate", {10, 0, 0});
        // Without this the crate would drop off the y = 0 line in tests that run Steps() before
        // casting.
        crate->SetUseGravity(false);
        crate->gameObject()->SetLayer(LayerMask::NameToLayer("Actor"));
        trigger = MakeObject("Zone", {2, 0, 0})->AddComponent<SphereCollider>();
        trigger->SetIsTrigger(true);
    }

    BoxCollider* wall = nullptr;
    Rigidbody* crate = nullptr;
    SphereCollider* trigger = nullptr;
};

TEST_F(PhysicsQuery, RaycastReportsTheNearestHitWithItsData) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider(), wall);
    // The wall has no Rigidbody, so a hit on it is recognised by its collider, while hits on the
    // crate are recognised by their body.
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_EQ(hit.transform(), wall->transform());
    ExpectNear(hit.point(), {4.5f, 0, 0}, 1e-3f);
    ExpectNear(hit.normal(), {-1, 0, 0}, 1e-3f);
    EXPECT_NEAR(hit.distance(), 4.5f, 1e-3f);

    // Triggers by request (and by default: queriesHitTriggers is on).
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f));
    EXPECT_EQ(hit.collider(), trigger);
    // Calls that pass no QueryTriggerInteraction follow this global switch. An explicit Collide,
    // as in the last call of this group, still finds the trigger while the switch is off.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f));
    EXPECT_EQ(hit.collider(), wall);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider(), trigger);

    // One collider alone, whatever lies in front of it.
    ASSERT_TRUE(crate->GetComponent<Collider>()->Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit, 100.0f));
    // The near face is at 10 - 0.5 = 9.5. The trigger and the wall lie in front of it but are not
    // tested by a collider's own Raycast.
    EXPECT_NEAR(hit.distance(), 9.5f, 1e-3f);
    EXPECT_FALSE(crate->GetComponent<Collider>()->Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit, 5.0f));

    // A ray exactly as long as the way to a surface reaches it.
    const auto Ignore = QueryTriggerInteraction::Ignore;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 4.5f, Physics::AllLayers, Ignore));
    EXPECT_FLOAT_EQ(hit.distance(), 4.5f);
    // The same inclusive limit holds for RaycastAll: the wall at exactly 4.5 counts, the trigger
    // is ignored and the crate at 9.5 is out of reach.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 4.5f, Physics::AllLayers, Ignore).size(),
              1u);
    EXPECT_TRUE(crate->GetComponent<Collider>()->Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit, 9.5f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 4.499f, Physics::AllLayers, Ignore));

    // Too short, wrong way, or starting inside: nothing.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}));
    // This ray starts at the wall's centre and leaves through its top, so a surface met from
    // inside is not a hit.
    EXPECT_FALSE(Physics::Raycast({5, 0, 0}, {0, 1, 0}));
}

TEST_F(PhysicsQuery, LayerMasksFilterRays) {
    const int actorMask = LayerMask::GetMask("Actor");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit, 100.0f, actorMask));
    EXPECT_EQ(hit.rigidbody(), crate);
    EXPECT_EQ(hit.transform(), crate->transform());
    EXPECT_NEAR(hit.distance(), 9.5f, 1e-3f);
    // Nothing in the scene is on layer 3, so an unmatched mask gives no hit even with three
    // colliders on the line.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, 1 << 3));

    // Ignore Raycast is outside the default mask.
    wall->gameObject()->SetLayer(2);
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.rigidbody(), crate);

    const std::vector<RaycastHit> all =
        Physics::RaycastAll(Ray({0, 0, 0}, {1, 0, 0}), 100.0f, Physics::AllLayers);
    // AllLayers includes layer 2, so the moved wall is back in the results. The checks below also
    // require nearest-first order: 1.5, 4.5, 9.5.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider(), trigger);
    EXPECT_EQ(all[1].collider(), wall);
    EXPECT_EQ(all[2].rigidbody(), crate);

    std::array<RaycastHit, 2> buffer;
    // Three colliders are on the line but the buffer holds two, so the return value is the number
    // written, not the number found.
    EXPECT_EQ(
        Physics::RaycastNonAlloc(Ray({0, 0, 0}, {1, 0, 0}), buffer, 100.0f, Physics::AllLayers), 2);
    EXPECT_EQ(buffer[1].collider(), wall);
}

// A body is hit through the layers of its colliders' objects, not its own:
// a pole whose body object is on Actor, with a box child on Weapon in front
// (x = 14.5) and one on PickableItem behind (x = 15.5).
TEST_F(PhysicsQuery, LayerMasksFilterTheCollidersOfABody) {
    // At y = 10 the pole is well clear of the fixture's scene, so only its own parts can be hit.
    // It has no collider itself.
    GameObject* pole = MakeObject("Pole", {15, 10, 0});
    pole->SetLayer(LayerMask::NameToLayer("Actor"));
    auto* body = pole->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    auto addPart = [&](const char* name, float dx, const char* layer) {
        GameObject* part = MakeObject(name, {15 + dx, 10, 0}, pole->transform());
        part->SetLayer(LayerMask::NameToLayer(layer));
        // Half-unit boxes leave a gap: Front spans x 14.25 to 14.75 and Back 15.25 to 15.75.
        part->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    };
    addPart("Front", -0.5f, "Weapon");
    addPart("Back", 0.5f, "PickableItem");
    Steps(1);

    const Ray ray({0, 10, 0}, {1, 0, 0});
    const struct {
        const char* mask;
        const char* hit;  // null: nothing
    } cases[] = {{"Weapon", "Front"}, {"PickableItem", "Back"}, {"Actor", nullptr}};
    // The Actor case carries the point of the test: the body's object is on that layer, yet no
    // collider is, so all three queries must find nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        const int mask = LayerMask::GetMask(c.mask);
        RaycastHit rayResult, sphereResult;
        const bool rayHit = Physics::Raycast(ray, rayResult, 100.0f, mask);
        const bool sphereHit = Physics::SphereCast(ray, 0.1f, sphereResult, 100.0f, mask);
        // A radius of 1 reaches both parts, so the mask alone decides which one is returned.
        const std::vector<Collider*> overlap = Physics::OverlapSphere({15, 10, 0}, 1.0f, mask);
        ASSERT_EQ(rayHit, c.hit != nullptr);
        ASSERT_EQ(sphereHit, c.hit != nullptr);
        ASSERT_EQ(overlap.size(), c.hit ? 1u : 0u);
        // A miss leaves no collider to read, so the checks below would dereference null.
        if (!c.hit) continue;
        EXPECT_EQ(rayResult.collider()->name(), c.hit);
        EXPECT_EQ(rayResult.rigidbody(), body);
        EXPECT_EQ(sphereResult.collider()->name(), c.hit);
        EXPECT_EQ(overlap[0]->name(), c.hit);
    }

    // A layer change counts at once, before the next step.
    GameObject::Find("Pole/Back")->SetLayer(LayerMask::NameToLayer("Actor"));
    RaycastHit hit;
    // Front is still on Weapon, so the ray goes through it and finds Back behind.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100.0f, LayerMask::GetMask("Actor")));
    EXPECT_EQ(hit.collider()->name(), "Back");
    EXPECT_FALSE(Physics::SphereCast(ray, 0.1f, hit, 100.0f, LayerMask::GetMask("PickableItem")));
}

TEST_F(PhysicsQuery, SphereCastSkipsCollidersOverlappingItsStart) {
    RaycastHit hit;
    // Starting inside the trigger: it is not reported; the wall is.
    ASSERT_TRUE(Physics::SphereCast({2, 0, 0}, 0.5f, {1, 0, 0}, hit, 100.0f));
    EXPECT_EQ(hit.collider(), wall);
    EXPECT_NEAR(hit.distance(), 2.0f, 1e-2f);  // centre travels until the sphere touches x = 4.5
    // The point lies on the wall's surface, while the distance is how far the sphere's centre
    // moved, so start plus distance does not give the point.
    EXPECT_NEAR(hit.point().x, 4.5f, 1e-2f);
    // From further back the trigger comes first.
    ASSERT_TRUE(Physics::SphereCast({-3, 0, 0}, 0.5f, {1, 0, 0}, hit, 100.0f));
    EXPECT_EQ(hit.collider(), trigger);
    // Starting inside the wall: the crate behind it.
    ASSERT_TRUE(Physics::SphereCast(Ray({5, 0, 0}, {1, 0, 0}), 0.5f, hit, 100.0f));
    EXPECT_EQ(hit.rigidbody(), crate);
    // From x = -3 the sphere overlaps nothing at its start, so none of the three is skipped.
    EXPECT_EQ(Physics::SphereCastAll({-3, 0, 0}, 0.5f, {1, 0, 0}, 100.0f).size(), 3u);
}

TEST_F(PhysicsQuery, OverlapsFindTouchingColliders) {
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->name());
        // Sorting keeps the comparisons independent of the order in which an overlap query returns
        // its colliders.
        std::sort(out.begin(), out.end());
        return out;
    };
    // The sphere spans x 2.4 to 4.6, reaching 0.1 into both the trigger and the wall.
    EXPECT_EQ(names(Physics::OverlapSphere({3.5f, 0, 0}, 1.1f)),
              (std::vector<std::string>{"Wall", "Zone"}));
    EXPECT_EQ(names(Physics::OverlapSphere({3.5f, 0, 0}, 1.1f, Physics::AllLayers,
                                           QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"Wall"}));
    // The second argument is half extents: 7.5 ± 2.1 spans 5.4 to 9.6 and touches both neighbours.
    // With 1.5 below, the box spans 6 to 9 and fits between them.
    EXPECT_EQ(names(Physics::OverlapBox({7.5f, 0, 0}, {2.1f, 0.1f, 0.1f})),
              (std::vector<std::string>{"Crate", "Wall"}));
    EXPECT_TRUE(Physics::OverlapBox({7.5f, 0, 0}, {1.5f, 0.1f, 0.1f}).empty());
    EXPECT_TRUE(Physics::CheckSphere({10, 0.9f, 0}, 0.5f));
    // The sphere still overlaps the crate, but the crate is on Actor.
    EXPECT_FALSE(Physics::CheckSphere({10, 0.9f, 0}, 0.5f, LayerMask::GetMask("Default")));
    EXPECT_FALSE(Physics::CheckSphere({10, 2, 0}, 0.5f));

    Vector3 direction;
    float distance = 0.0f;
    auto* probe = MakeObject("Probe", {0, 20, 0})->AddComponent<SphereCollider>();
    // The poses passed in are used instead of the objects' own, so the probe can stay at y = 20.
    // At x = 4.2 with radius 0.5 it reaches 4.7, which is 0.2 past the wall's face at 4.5.
    ASSERT_TRUE(Physics::ComputePenetration(*probe, {4.2f, 0, 0}, Quaternion::identity(), *wall,
                                            {5, 0, 0}, Quaternion::identity(), direction,
                                            distance));
    // The direction and distance move the first collider out of the second, here back along -x.
    ExpectNear(direction, {-1, 0, 0}, 1e-3f);
    EXPECT_NEAR(distance, 0.2f, 1e-3f);
    EXPECT_FALSE(Physics::ComputePenetration(*probe, {3.9f, 0, 0}, Quaternion::identity(), *wall,
                                             {5, 0, 0}, Quaternion::identity(), direction,
                                             distance));
}

TEST_F(PhysicsQuery, BatchedRaysFillOneSlotPerHit) {
    const std::array<RaycastCommand, 3> commands = {
        RaycastCommand({0, 0, 0}, {1, 0, 0}, 100.0f, Physics::AllLayers, 2),
        RaycastCommand({0, 0, 0}, {-1, 0, 0}),
        RaycastCommand({0, 0, 0}, {1, 0, 0}, 100.0f, LayerMask::GetMask("Actor"))};
    // Two slots per command, since the first asks for up to two hits. Command i starts at slot 2 *
    // i, so the third command's hit is in slot 4.
    std::array<RaycastHit, 6> results;
    RaycastCommand::ScheduleBatch(commands, results).Complete();
    EXPECT_EQ(results[0].collider(), trigger);
    EXPECT_EQ(results[1].collider(), wall);
    // A null collider marks a slot without a hit; the second ray points away from the scene.
    EXPECT_EQ(results[2].collider(), nullptr);
    EXPECT_EQ(results[4].rigidbody(), crate);

    std::array<RaycastHit, 2> tooSmall;
    // Complete() is not called here, so the error has to be logged by ScheduleBatch itself.
    RaycastCommand::ScheduleBatch(commands, tooSmall);
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
}

TEST_F(PhysicsQuery, BatchedSphereCastsFillOneSlotPerHit) {
    const std::array<SpherecastCommand, 3> commands = {
        SpherecastCommand({0, 0, 0}, 0.25f, {1, 0, 0}, 100.0f, Physics::AllLayers, 2),
        SpherecastCommand({0, 3, 0}, 0.25f, {1, 0, 0}, 100.0f),
        SpherecastCommand({0, 0, 0}, 0.25f, {1, 0, 0}, 100.0f, LayerMask::GetMask("Actor"))};
    std::array<RaycastHit, 6> results;
    SpherecastCommand::ScheduleBatch(commands, results).Complete();
    EXPECT_EQ(results[0].collider(), trigger);
    EXPECT_EQ(results[1].collider(), wall);
    // Passes over the wall (its top is at y = 2).
    EXPECT_EQ(results[2].collider(), nullptr);
    EXPECT_EQ(results[4].rigidbody(), crate);
    // The crate's face at 9.5 less the radius of 0.25.
    EXPECT_NEAR(results[4].distance(), 9.25f, 1e-3f);
    EXPECT_EQ(results[5].collider(), nullptr);

    // Five slots would cover one per command but not the 3 * 2 = 6 that two hits each require.
    std::array<RaycastHit, 5> tooSmall;
    SpherecastCommand::ScheduleBatch(commands, tooSmall);
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace engine::test
