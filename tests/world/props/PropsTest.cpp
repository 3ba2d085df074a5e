// The arena props: floor lamps' two looks, the screen's picture loop, the
// window pane that breaks once above its speed, and the window's points.

#include <gtest/gtest.h>

#include <set>

#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"
#include "world/props/FloorLampsController.h"
#include "world/props/ScreenImagePlayer.h"
#include "world/props/WindowGlassBreakController.h"
#include "world/props/WindowPointsDataHolder.h"

namespace Brawnex::World::test {
namespace {

using engine::Vector3;

// Adds nothing to the engine fixture but a name for the tests to share. The lamps and the window
// points are driven by direct calls and need no frames, while the screen and the panes depend on
// simulated time. For the panes, Pane builds the glass and its shards and Ball supplies the
// impact, either by flying into the trigger or by being passed to the trigger callback directly. A
// Rigidbody on a shard is the sign that its pane has broken.
class PropsTest : public engine::test::EngineFixture {};

// The lamp test tells materials apart by this name alone, so each one in it needs a different
// name.
std::shared_ptr<engine::Material> Named(const char* name) {
    auto m = engine::Material::Create("Standard");
    m->name = name;
    return m;
}

// UpdateLampStatus flips the current state and SetLampsStatus sets a given one; both change the
// mesh and the light before the call returns.
TEST_F(PropsTest, FloorLampsSwitchBetweenTheirTwoLooks) {
    engine::GameObject* object = engine::GameObject::Create("Lamps");
    auto* lamps = object->AddComponent<FloorLampsController>();
    auto* mesh = object->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterials({Named("Pole"), Named("Bulb")});
    auto* light = object->AddComponent<engine::SpriteRenderer>();
    FloorLampsController::LampData lamp;
    lamp.lampMesh = mesh;
    lamp.lampLightSprite = light;
    // Slot 1 is the bulb. Slot 0, the pole, must keep its material through every switch.
    lamp.lampsMaterialIndex = 1;
    lamp.lampsStatusColors.Set(Traps::LampsStatus::Enable, Named("Lit"));
    lamp.lampsStatusColors.Set(Traps::LampsStatus::Disable, Named("Dark"));
    lamp.lampsLightColors.Set(Traps::LampsStatus::Enable, engine::Color::yellow());
    lamp.lampsLightColors.Set(Traps::LampsStatus::Disable, engine::Color::black());
    // push_back copies the struct, so the lamp has to be filled in completely before this line.
    lamps->lampsDatas.push_back(lamp);

    lamps->UpdateLampStatus();  // off -> on
    EXPECT_TRUE(lamps->IsEnabled());
    EXPECT_EQ(mesh->sharedMaterials()[1]->name, "Lit");
    EXPECT_EQ(mesh->sharedMaterials()[0]->name, "Pole");
    EXPECT_EQ(light->color(), engine::Color::yellow());
    lamps->UpdateLampStatus();
    EXPECT_EQ(mesh->sharedMaterials()[1]->name, "Dark");
    EXPECT_EQ(light->color(), engine::Color::black());
    lamps->SetLampsStatus(true);
    EXPECT_EQ(mesh->sharedMaterials()[1]->name, "Lit");
}

TEST_F(PropsTest, TheScreenShowsEachPictureInTurnAndStartsAgainAfterTheLast) {
    engine::GameObject* object = engine::GameObject::Create("Screen");
    auto* image = object->AddComponent<engine::Image>();
    auto* screen = object->AddComponent<ScreenImagePlayer>();
    screen->screenImage = image;
    screen->sprites = {"A", "B", "C"};
    screen->timeBetweenSprites = 0.1f;
    RunFrames(1);
    EXPECT_EQ(image->spriteName(), "");  // the first after the first interval
    std::vector<std::string> shown;
    // Five pictures at 0.1 s each take about 25 frames; the limit of 40 makes a stalled screen
    // fail the test instead of looping forever.
    for (int i = 0; i < 40 && shown.size() < 5; ++i) {
        RunFrames(1);
        // A picture stays up for about five frames, so a name is recorded only when it differs
        // from the last one. A after C counts as a change, which is how the restart shows.
        if (shown.empty() || shown.back() != image->spriteName())
            if (!image->spriteName().empty()) shown.push_back(image->spriteName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "C", "A", "B"}));
}

/// A window pane at `origin` with two shards 0.3 m behind it.
struct Pane {
    // The trigger spans z -0.2 to 0.2 around the origin and the shards stand just behind it, so a
    // ball flying along +z meets the trigger first. The shards start without a Rigidbody.
    explicit Pane(const Vector3& origin) {
        engine::GameObject* window = engine::GameObject::Create("Window");
        window->SetLayer(engine::LayerMask::NameToLayer("Trap"));
        window->transform()->SetPosition(origin);
        trigger = window->AddComponent<engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetSize({2, 2, 0.4f});
        glass = window->AddComponent<WindowGlassBreakController>();
        glass->triggerCollider = trigger;
        glass->minimalCrushVelocity = 4.0f;
        glass->crushVelocityMultiplier = 2.0f;
        glass->crushRadius = 3.0f;
        for (float x : {-0.5f, 0.5f}) {
            engine::GameObject* shard = engine::GameObject::Create("Shard");
            shard->transform()->SetPosition(origin + Vector3(x, 0, 0.3f));
            auto* box = shard->AddComponent<engine::BoxCollider>();
            box->SetSize({0.9f, 1.8f, 0.05f});
            glass->glassColliders.emplace_back(box);
            shards.push_back(shard);
        }
    }
    /// The horizontal speed the first shard flies off at after a break.
    float ShardSpeed() const {
        auto* body = shards[0]->GetComponent<engine::Rigidbody>();
        // A shard of an unbroken pane has no body and counts as standing still.
        if (!body) return 0.0f;
        const Vector3 v = body->velocity();
        // The vertical part is left out so that a falling shard does not distort the comparison of
        // two impacts.
        return Vector3(v.x, 0, v.z).magnitude();
    }

    engine::BoxCollider* trigger = nullptr;
    WindowGlassBreakController* glass = nullptr;
    std::vector<engine::GameObject*> shards;
};

/// A free 1 kg ball at `at` flying along +z at `speed`; a trigger itself
/// when `ghost`, so nothing it meets stops it.
engine::Rigidbody* Ball(const Vector3& at, float speed, bool ghost = false) {
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->transform()->SetPosition(at);
    auto* collider = ball->AddComponent<engine::SphereCollider>();
    collider->SetRadius(0.1f);
    collider->SetIsTrigger(ghost);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    // Without gravity the ball keeps its height and its speed until it meets something, so the
    // speed passed in is the speed of impact.
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, speed});
    return body;
}

// The threshold is 4, so a ball at 3 leaves the pane whole and one at 8 breaks it.
TEST_F(PropsTest, AWindowPaneBreaksOnceOnlyWhenHitFasterThanItsThreshold) {
    Pane pane({0, 0, 0});
    RunFrames(1);
    Ball({0, 0, -1.0f}, 3.0f);  // walking pace
    Seconds(1.0f);
    EXPECT_FALSE(pane.glass->IsCrashed());
    EXPECT_EQ(pane.shards[0]->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_TRUE(pane.trigger->enabled());

    // This ball is aimed at the middle of the second shard, while ShardSpeed reads the first,
    // which is not in its path. It needs about 0.09 s to reach the trigger.
    Ball({0.5f, 0, -1.0f}, 8.0f);  // thrown
    Seconds(0.3f);
    // Ends the test if the pane held, because the lines below use the Rigidbody that a shard gets
    // only from a break.
    ASSERT_TRUE(pane.glass->IsCrashed());
    for (engine::GameObject* shard : pane.shards)
        EXPECT_NE(shard->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_GT(pane.ShardSpeed(), 0.0f);
    EXPECT_FALSE(pane.trigger->enabled());
    EXPECT_FALSE(pane.glass->enabled());

    // Broken, it ignores what comes next.
    pane.shards[0]->GetComponent<engine::Rigidbody>()->SetVelocity(Vector3::zero());
    // The callback is called directly because the trigger is now disabled. The first shard has
    // just been stopped, so any speed it showed afterward would come from this call.
    pane.glass->OnTriggerEnter(*Ball({0, 0, -0.2f}, 20.0f)->GetComponent<engine::Collider>());
    EXPECT_FLOAT_EQ(pane.ShardSpeed(), 0.0f);
}

// Twice the impact speed, 10 against 5, should give four times the shard speed. Both speeds lie
// above the threshold of 4.
TEST_F(PropsTest, TheShardsFlyOffWithTheSquareOfTheImpactSpeed) {
    Pane slow({0, 0, 0});
    // At 20 m apart, neither pane is within the other's crush radius of 3 m.
    Pane fast({20, 0, 0});
    RunFrames(1);
    slow.glass->OnTriggerEnter(*Ball({0, 0, -1.0f}, 5.0f, true)->GetComponent<engine::Collider>());
    fast.glass->OnTriggerEnter(
        *Ball({20, 0, -1.0f}, 10.0f, true)->GetComponent<engine::Collider>());
    // In this one frame the faster ball moves only 0.2 m and does not reach its pane, so the
    // direct calls are the only impacts.
    RunFrames(1);
    // Guards the division below against a shard that never moved.
    ASSERT_GT(slow.ShardSpeed(), 0.0f);
    EXPECT_NEAR(fast.ShardSpeed() / slow.ShardSpeed(), 4.0f, 0.05f);
}

TEST_F(PropsTest, WindowPointsAreDrawnUniformlyFromTheirOwnList) {
    auto* holder = engine::GameObject::Create("Window")->AddComponent<WindowPointsDataHolder>();
    std::vector<engine::Transform*> initialize;
    for (int i = 0; i < 3; ++i) {
        initialize.push_back(engine::GameObject::Create("Init")->transform());
        holder->initializePoints.emplace_back(initialize.back());
    }
    engine::Transform* success = engine::GameObject::Create("Out")->transform();
    holder->successDropPoints.emplace_back(success);
    std::set<engine::Transform*> seen;
    // With three points drawn evenly, the chance that 60 draws miss one of them is about 1 in 10
    // billion. Comparing whole sets also catches a point taken from another list.
    for (int i = 0; i < 60; ++i) seen.insert(holder->GetRandomInitializePoint());
    EXPECT_EQ(seen, std::set<engine::Transform*>(initialize.begin(), initialize.end()));
    EXPECT_EQ(holder->GetRandomSuccessDropPoint(), success);
    // No failed drop point was added, so the draw returns null and logs an error; callers have to
    // check for null.
    EXPECT_EQ(holder->GetRandomFailedDropPoint(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "The window has no failed drop points."));
}

}  // namespace
}  // namespace Brawnex::World::test
