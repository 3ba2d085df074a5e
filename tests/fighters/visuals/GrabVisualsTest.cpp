// The grab visuals on small scenes: the tails' looks (and that a battle
// without tails keeps them all off), the chain drawn to the carrying hand,
// the throw-charge arrow's progress and pose, and the tail ring and line.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/visuals/ArrowGrabEffectController.h"
#include "fighters/visuals/ChainHandle.h"
#include "fighters/visuals/CharacterTailsController.h"
#include "fighters/visuals/TailLineVisualController.h"
#include "fighters/visuals/TailRingVisualController.h"
#include "tests/support/EngineFixture.h"

namespace Brawnex::Characters::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Every test runs on a scene built by hand: components are wired through their public fields, and
// a frame is run wherever a component has to start up or update.
class GrabVisualsTest : public engine::test::EngineFixture {
protected:
    // The position is set in world space while the object still has no parent; tests that need a
    // hierarchy call SetParent afterwards. The caller gets a plain pointer and must not delete it.
    static engine::Transform* Point(const std::string& name, const Vector3& at) {
        engine::Transform* t = GameObject::Create(name)->transform();
        t->SetPosition(at);
        return t;
    }
};

// One tails controller with its three renderers, each on an object of its own so that their
// enabled flags can be told apart. The pointers are borrowed from the game objects created in the
// constructor.
struct Tails {
    CharacterTailsController* controller;
    engine::MeshRenderer* holder;
    engine::SkinnedMeshRenderer* decoration;
    engine::SkinnedMeshRenderer* physics;

    // The fields are filled after AddComponent, and the tails test runs no frame, so every look it
    // checks has to come straight from the controller calls and not from an update.
    explicit Tails(bool usePhysicsTail) {
        GameObject* root = GameObject::Create("Tails");
        controller = root->AddComponent<CharacterTailsController>();
        holder = GameObject::Create("Holder")->AddComponent<engine::MeshRenderer>();
        decoration = GameObject::Create("Decoration")->AddComponent<engine::SkinnedMeshRenderer>();
        physics = GameObject::Create("Physics")->AddComponent<engine::SkinnedMeshRenderer>();
        controller->tailHolderMesh = holder;
        controller->visualElementMesh = decoration;
        controller->physicsElementMesh = physics;
        controller->usePhyshicalTail = usePhysicsTail;
    }
    /// Holder, decoration, physics: 1 on, 0 off.
    std::string Look() const {
        return std::string(holder->enabled() ? "1" : "0") + (decoration->enabled() ? "1" : "0") +
               (physics->enabled() ? "1" : "0");
    }
};

// Each row starts from a new set of tails. The shown flag is set first, then the calls run in
// order, and the look is compared once after the last one.
TEST_F(GrabVisualsTest, TailsShowTheLookOfTheFightersStateUnlessTheBattleHidesThem) {
    using Call = std::function<void(CharacterTailsController&)>;
    const Call knockOut = [](auto& t) { t.SetVisiblePhysicsTail(); };
    const Call wakeUp = [](auto& t) { t.SetVisibleDecorationTail(); };
    const Call death = [](auto& t) { t.DisableAllTails(); };
    // The argument is null in every row that uses this call, so the rows check which renderers are
    // on and nothing about the argument.
    const Call taken = [](auto& t) { t.SetCharacterTaken(nullptr); };
    const Call dropped = [](auto& t) { t.SetCharacterDrop(); };
    struct Case {
        const char* name;
        bool shown;
        bool usePhysicsTail;
        std::vector<Call> calls;
        std::string look;  // holder, decoration, physics
    };
    // Being taken switches the decoration off but leaves the holder on, and dropping brings back
    // the look held before. Without the physics tail, knockOut, taken, dropped goes 110, 100, 110;
    // with it, the last look is 101.
    const std::vector<Case> cases = {
        {"knocked out, physics tail", true, true, {knockOut}, "101"},
        {"knocked out, decoration tail", true, false, {knockOut}, "110"},
        {"woken up", true, true, {knockOut, wakeUp}, "110"},
        {"dead", true, true, {knockOut, death}, "000"},
        {"taken with the decoration look", true, false, {knockOut, taken}, "100"},
        {"dropped with the decoration look", true, false, {knockOut, taken, dropped}, "110"},
        {"dropped with the physics look", true, true, {knockOut, taken, dropped}, "101"},
        {"hidden, knocked out", false, true, {knockOut}, "000"},
        {"hidden, knocked out and woken up", false, false, {knockOut, wakeUp}, "000"},
        {"hidden, dropped", false, false, {knockOut, taken, dropped}, "000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tails tails(c.usePhysicsTail);
        tails.controller->SetTailsVisualizeStatus(c.shown);
        EXPECT_EQ(tails.controller->IsVisualizeTails(), c.shown);
        // Hiding has to take effect at once, before any state call. The hidden rows then check
        // that no later call, not even waking up or dropping, switches a renderer back on.
        if (!c.shown) {
            EXPECT_EQ(tails.Look(), "000");
        }
        for (const Call& call : c.calls) call(*tails.controller);
        EXPECT_EQ(tails.Look(), c.look);
    }
}

// The expected place is the anchor plus the vector from chain to handle, cut to the length of
// distance. The anchor is the hand, or the handle itself when SetActive gets null.
TEST_F(GrabVisualsTest, TheChainStaysWithinItsDistanceOfTheCarryingHand) {
    struct Case {
        const char* name;
        Vector3 handle, chain;
        bool withHand;
        Vector3 expected;
    };
    const Vector3 hand{5, 2, 0};
    for (const Case& c : {
             // With distance 0.5, the first offset (0, 0.2, 0) is kept and gives (5, 2.2, 0). The
             // second, (0, 1, 0), is cut to half and gives (5, 2.5, 0). The third, (-0.3, 0, 0),
             // is added to the handle, so the chain ends on its other side.
             Case{"within reach", {0, 1, 0}, {0, 0.8f, 0}, true, hand + Vector3{0, 0.2f, 0}},
             Case{"beyond reach", {0, 1, 0}, {0, 0, 0}, true, hand + Vector3{0, 0.5f, 0}},
             Case{"no hand: the handle anchors", {0, 1, 0}, {0.3f, 1, 0}, false, {-0.3f, 1, 0}},
         }) {
        SCOPED_TRACE(c.name);
        auto* chainHandle = GameObject::Create("ChainHandle")->AddComponent<ChainHandle>();
        chainHandle->handle = Point("Handle", c.handle);
        chainHandle->chain = Point("Chain", c.chain);
        chainHandle->distance = 0.5f;
        RunFrames(1);
        EXPECT_FALSE(chainHandle->IsActive());
        EXPECT_EQ(chainHandle->chain->position(), c.chain);  // idle until a carry
        // Null is a valid argument here: it still activates the chain.
        chainHandle->SetActive(c.withHand ? Point("Hand", hand) : nullptr);
        RunFrames(1);
        EXPECT_LT(Vector3::Distance(chainHandle->chain->position(), c.expected), 1e-5f);
        chainHandle->SetDeactive();
        // The position is read after SetDeactive, so this checks that the following frame leaves
        // the chain alone.
        const Vector3 left = chainHandle->chain->position();
        RunFrames(1);
        EXPECT_EQ(chainHandle->chain->position(), left);
    }
    // The flag has to be set before the first frame. Handle and chain are not assigned here, so
    // that frame also runs an active component without them.
    auto* onStart = GameObject::Create("OnStart")->AddComponent<ChainHandle>();
    onStart->activeOnStart = true;
    RunFrames(1);
    EXPECT_TRUE(onStart->IsActive());
}

TEST_F(GrabVisualsTest, TheArrowWritesItsProgressBetweenItsBoundsAndKeepsItsHeightAndTilt) {
    GameObject* fighter = GameObject::Create("Fighter");
    engine::Transform* ground = Point("Hips", {0, 1, 0});
    ground->SetParent(fighter->transform());
    GameObject* arrowObject = GameObject::Create("Arrow");
    arrowObject->transform()->SetParent(fighter->transform());
    // The arrow starts at height 0.1 with the hips at 1, an offset of -0.9 that the pose check
    // below relies on. The 0.5 forward makes a turn of the fighter visible as a move.
    arrowObject->transform()->SetLocalPosition({0, 0.1f, 0.5f});
    arrowObject->transform()->SetLocalEulerAngles({90, 0, 0});
    GameObject* visual = GameObject::Create("Visual");
    visual->transform()->SetParent(arrowObject->transform());
    auto* arrow = arrowObject->AddComponent<ArrowGrabEffectController>();
    arrow->grabArrowVisualRoot = visual;
    arrow->arrowSpriteRenderer = visual->AddComponent<engine::SpriteRenderer>();
    arrow->effectMaterial = std::make_shared<engine::Material>(nullptr);
    arrow->shaderProgressPropertyName = "_Fill";
    arrow->bottomBound = 0.8f;
    arrow->topBound = 0.2f;  // the span is |top - bottom|
    arrow->sampleYPositionTarget = ground;
    // The fields are all set by now because this frame starts the component: it hides the visual
    // and makes the arrow's own material from effectMaterial.
    RunFrames(1);
    EXPECT_FALSE(visual->activeSelf());
    ASSERT_NE(arrow->CreatedMaterial(), nullptr);
    EXPECT_NE(arrow->CreatedMaterial(), arrow->effectMaterial.get());

    // The value starts at bottomBound and grows by the span even though topBound is the lower of
    // the two: 0.8 at no progress, 1.1 at half and 1.4 at full.
    for (float progress : {0.0f, 0.5f, 1.0f}) {
        arrow->SetProgress(progress);
        EXPECT_FLOAT_EQ(arrow->Progress(), progress);
        EXPECT_FLOAT_EQ(arrow->CreatedMaterial()->GetFloat("_Fill"), 0.8f + 0.6f * progress);
    }
    EXPECT_FLOAT_EQ(arrow->effectMaterial->GetFloat("_Fill"), 0.0f);  // the shared one is untouched
    arrow->SetIsEnabled(true);
    EXPECT_TRUE(visual->activeSelf());

    // The fighter turns and its hips rise: the arrow turns with it, keeps its
    // tilt and its height above the hips (0.1 below them at the start).
    fighter->transform()->SetEulerAngles({0, 90, 0});
    // The hips stay on the fighter's axis, so the turn does not shift them and their height is the
    // one thing that changes.
    ground->SetPosition({0, 1.4f, 0});
    RunFrames(1);
    const engine::Transform* t = arrowObject->transform();
    // The hips at 1.4 plus the starting offset of -0.9 put the arrow at 0.5.
    EXPECT_NEAR(t->position().y, 1.4f - 0.9f, 1e-4f);
    // A yaw of 90 degrees carries the local forward offset of 0.5 onto world x.
    EXPECT_NEAR(t->position().x, 0.5f, 1e-4f);
    // At a pitch of 90 degrees yaw and roll cannot be told apart in Euler angles, and the pitch
    // itself is sensitive to rounding, so x alone is compared, with a wider tolerance.
    EXPECT_NEAR(t->eulerAngles().x, 90.0f, 0.05f);
}

// The ring is given the target; the line gets no target of its own and finds its end through
// tailRing.
TEST_F(GrabVisualsTest, TheTailRingFollowsItsTargetAndTheLineJoinsItToTheFighter) {
    GameObject* ringObject = GameObject::Create("Ring");
    auto* ring = ringObject->AddComponent<TailRingVisualController>();
    ring->tailTransform = Point("RingBody", {});
    ring->tailTransform->SetParent(ringObject->transform());
    ring->ringRenderer = ring->tailTransform->gameObject()->AddComponent<engine::MeshRenderer>();
    ring->linePoint = Point("LinePoint", {});
    // The line point is a child of the ring body at no offset, so it moves with the ring and
    // shares its position.
    ring->linePoint->SetParent(ring->tailTransform.get());
    auto* line = GameObject::Create("Line")->AddComponent<TailLineVisualController>();
    line->tailRing = ring;
    line->characterPoint = Point("Fighter", {0, 1, -2});
    line->lineRenderer = line->gameObject()->AddComponent<engine::LineRenderer>();
    line->lineWidth = 0.05f;
    // This frame runs before there is a target: the line renderer must already have its two
    // points, world space and equal widths at both ends.
    RunFrames(1);
    EXPECT_EQ(line->lineRenderer->positionCount(), 2);
    EXPECT_TRUE(line->lineRenderer->useWorldSpace());
    EXPECT_FLOAT_EQ(line->lineRenderer->startWidth(), 0.05f);
    EXPECT_FLOAT_EQ(line->lineRenderer->endWidth(), 0.05f);

    engine::Transform* target = Point("Target", {3, 0.5f, 1});
    target->SetEulerAngles({0, 45, 0});
    ring->SetTailTarget(target);
    line->SetTailTarget();
    RunFrames(1);
    EXPECT_TRUE(ring->ringRenderer->enabled());
    EXPECT_TRUE(line->lineRenderer->enabled());
    EXPECT_EQ(ring->tailTransform->position(), target->position());
    EXPECT_LT(engine::Quaternion::Angle(ring->tailTransform->rotation(), target->rotation()),
              0.01f);
    // Point 0 is the ring's end and point 1 the fighter's. One frame has to be enough for both; a
    // line that read the ring's place before the ring moved would still show the old one.
    EXPECT_EQ(line->lineRenderer->GetPosition(0), target->position());
    EXPECT_EQ(line->lineRenderer->GetPosition(1), Vector3(0, 1, -2));

    ring->DropTailTarget();
    line->DropTailTarget();
    // The target moves after the drop, so a ring or line that still followed it would leave (3,
    // 0.5, 1). Both must be hidden and stay at their last place.
    target->SetPosition({9, 0, 9});
    RunFrames(1);
    EXPECT_FALSE(ring->ringRenderer->enabled());
    EXPECT_FALSE(line->lineRenderer->enabled());
    EXPECT_EQ(ring->tailTransform->position(), Vector3(3, 0.5f, 1));
    EXPECT_EQ(line->lineRenderer->GetPosition(0), Vector3(3, 0.5f, 1));
}

}  // namespace
}  // namespace Brawnex::Characters::test
