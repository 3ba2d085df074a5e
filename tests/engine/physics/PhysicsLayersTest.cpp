// Layers: names from data, masks, the collision matrix (data and run time),
// queries right after a layer change,
// and the loader's handling of bad entries.

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsLayers.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine::test {
namespace {

using PhysicsLayersTest = PhysicsFixture;

TEST_F(PhysicsLayersTest, NamesComeFromDataAndMakeMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    const int actor = LayerMask::NameToLayer("Actor");
    const int trap = LayerMask::NameToLayer("Trap");
    ASSERT_GE(actor, 6);
    ASSERT_GE(trap, 6);
    EXPECT_EQ(LayerMask::LayerToName(actor), "Actor");
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask("Actor", "Trap", "NoSuchLayer"), (1 << actor) | (1 << trap));
    // The data matrix keeps the UI layer out of the game's collisions.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("UI"), actor));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(actor, trap));
}

TEST_F(PhysicsLayersTest, IgnoredLayersPassThroughEachOtherFromTheNextStep) {
    GameObject* floor = MakeFloor();
    const int ground = LayerMask::NameToLayer("Ground");
    const int item = LayerMask::NameToLayer("PickableItem");
    floor->SetLayer(ground);
    Rigidbody* resting = MakeBoxBody("Resting", {0, 0.5f, 0});
    resting->gameObject()->SetLayer(item);
    Rigidbody* other = MakeBoxBody("Other", {3, 0.5f, 0});
    Steps(20);
    EXPECT_NEAR(resting->transform()->position().y, 0.5f, 0.02f);

    Physics::IgnoreLayerCollision(ground, item);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(item, ground));
    Steps(40);
    EXPECT_LT(resting->transform()->position().y, -1.0f);        // fell through
    EXPECT_NEAR(other->transform()->position().y, 0.5f, 0.02f);  // Default still lands

    // Moving a body to a colliding layer at run time applies too.
    Physics::IgnoreLayerCollision(ground, item, false);
    Rigidbody* late = MakeBoxBody("Late", {6, 0.5f, 0});
    late->gameObject()->SetLayer(item);
    Physics::IgnoreLayerCollision(ground, item, true);
    Steps(5);
    late->gameObject()->SetLayer(0);
    Steps(30);
    EXPECT_GT(late->transform()->position().y, 0.0f);

    // And a static collider: the floor moved to an ignored layer drops it.
    const int trap = LayerMask::NameToLayer("Trap");
    Physics::IgnoreLayerCollision(0, trap);
    Steps(5);
    EXPECT_GT(late->transform()->position().y, 0.0f);
    floor->SetLayer(trap);
    Steps(40);
    EXPECT_LT(late->transform()->position().y, -1.0f);
}

// A fighter's hit boxes ignore its own limbs: the pair is dropped where it
// is, whether set while touching, before the collider is enabled, or on a
// trigger, and lifting the ignore brings the contact back.
TEST_F(PhysicsLayersTest, IgnoredColliderPairsPassThroughEachOther) {
    GameObject* floor = MakeFloor();
    Collider* floorCollider = floor->GetComponent<Collider>();
    Rigidbody* resting = MakeBoxBody("Resting", {0, 0.5f, 0});
    Rigidbody* other = MakeBoxBody("Other", {3, 0.5f, 0});
    Rigidbody* late = MakeBoxBody("Late", {-3, 0.5f, 0});
    Collider* lateCollider = late->GetComponent<Collider>();
    lateCollider->SetEnabled(false);
    Physics::IgnoreCollision(*lateCollider, *floorCollider);  // kept while disabled
    Steps(20);
    EXPECT_NEAR(resting->transform()->position().y, 0.5f, 0.02f);
    EXPECT_LT(late->transform()->position().y, 0.0f);  // falls with no collider

    late->transform()->SetPosition({-3, 0.5f, 0});
    late->SetVelocity(Vector3::zero());
    lateCollider->SetEnabled(true);
    Physics::IgnoreCollision(*resting->GetComponent<Collider>(), *floorCollider);
    EXPECT_TRUE(Physics::GetIgnoreCollision(*floorCollider, *resting->GetComponent<Collider>()));
    EXPECT_FALSE(Physics::GetIgnoreCollision(*floorCollider, *other->GetComponent<Collider>()));
    Steps(40);
    EXPECT_LT(resting->transform()->position().y, -1.0f);
    EXPECT_LT(late->transform()->position().y, -1.0f);
    EXPECT_NEAR(other->transform()->position().y, 0.5f, 0.02f);

    Physics::IgnoreCollision(*lateCollider, *floorCollider, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(*lateCollider, *floorCollider));
    late->transform()->SetPosition({-3, 0.5f, 0});
    late->SetVelocity(Vector3::zero());
    Steps(30);
    EXPECT_NEAR(late->transform()->position().y, 0.5f, 0.02f);

    // A trigger reports nothing of an ignored collider; others still enter.
    GameObject* volume = MakeObject("Volume", {10, 0.5f, 0});
    volume->AddComponent<BoxCollider>()->SetIsTrigger(true);
    auto* heard = volume->AddComponent<PhysicsRecorder>();
    Rigidbody* ignored = MakeSphereBody("Ignored", {10, 0.5f, 0}, 0.2f);
    ignored->SetIsKinematic(true);
    Rigidbody* seen = MakeSphereBody("Seen", {10, 0.6f, 0}, 0.2f);
    seen->SetIsKinematic(true);
    Physics::IgnoreCollision(*volume->GetComponent<Collider>(), *ignored->GetComponent<Collider>());
    Steps(3);
    EXPECT_EQ(heard->calls, std::vector<std::string>{"TriggerEnter:Seen"});

    // Destroying one side forgets the pair; a collider cannot ignore itself.
    Object::DestroyImmediate(ignored->gameObject());
    Steps(1);
    Physics::IgnoreCollision(*floorCollider, *floorCollider);
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
}

// A door that closes moves its blocker to a layer the AI's rays see: the
// next query, not the next step, must see it there.
TEST_F(PhysicsLayersTest, QueriesSeeALayerChangeAtOnce) {
    const int wall = LayerMask::NameToLayer("Ground");
    const int trap = LayerMask::NameToLayer("Trap");
    for (bool trigger : {false, true}) {
        GameObject* box = MakeObject("Box", {0, 0, 5});
        box->AddComponent<BoxCollider>()->SetIsTrigger(trigger);
        box->SetLayer(wall);
        const QueryTriggerInteraction qti = QueryTriggerInteraction::Collide;
        auto seen = [&](int layer) {
            const int mask = 1 << layer;
            const bool ray = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, mask, qti);
            const bool cast =
                Physics::SphereCast(Ray({0, 0, 0}, {0, 0, 1}), 0.2f, 10.0f, mask, qti);
            const bool overlap = !Physics::OverlapSphere({0, 0, 5}, 0.2f, mask, qti).empty();
            EXPECT_EQ(ray, cast) << trigger;
            EXPECT_EQ(ray, overlap) << trigger;
            return ray;
        };
        Steps(1);
        EXPECT_TRUE(seen(wall));
        box->SetLayer(trap);
        EXPECT_FALSE(seen(wall)) << trigger;
        EXPECT_TRUE(seen(trap)) << trigger;
        Steps(1);
        EXPECT_TRUE(seen(trap)) << trigger;
        Object::DestroyImmediate(box);
    }
}

TEST_F(PhysicsLayersTest, LoadingReportsBadEntriesAndKeepsTheRest) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("brawler_physics_layers-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "layers.json")
        << R"({"layers": [{"index": 9, "name": "Lava"}, {"index": 40, "name": "Bad"}]})";
    std::ofstream(dir / "collision_matrix.json")
        << R"({"ignore": [["Lava", "Default"], ["Lava"]]})";
    const PhysicsLayers layers = PhysicsLayers::Load(dir);
    EXPECT_EQ(layers.NameToLayer("Lava"), 9);
    EXPECT_EQ(layers.NameToLayer("Bad"), -1);
    EXPECT_EQ(layers.NameToLayer("UI"), 5);  // built-in names stay
    EXPECT_TRUE(layers.GetIgnoreLayerCollision(0, 9));
    EXPECT_FALSE(layers.GetIgnoreLayerCollision(1, 9));
    EXPECT_EQ(log().Count(LogLevel::Error), 2u);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine::test
