// The tutorial's navigation line: the corner merge, the straight fallback
// without a path, the line around the test arena's wall on its baked mesh,
// the shine's phase speed, and the setter that leads the player to the
// tutorial opponent until it is knocked out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "fighters/FighterTypes.h"
#include "services/tutorial/NavigationLineFromTo.h"
#include "services/tutorial/TutorialNavigationLineSetter.h"
#include "services/tutorial/TutorialSceneTypes.h"
#include "tests/engine/navigation/NavigationTestSupport.h"
#include "tests/support/fighters/StubFighter.h"
#include "tests/support/fighters/SwappableFighter.h"

namespace Brawnex::test {
namespace {

using Characters::CharacterType;
using Characters::test::RosterBattleService;
using Characters::test::StubFighter;
using engine::Vector3;

/// A navigation line on an object of its own, drawing with a material of its own.
NavigationLineFromTo* MakeLine(const std::string& name = "NavigationLine") {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* renderer = go->AddComponent<engine::LineRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create("Standard"));
    auto* line = go->AddComponent<NavigationLineFromTo>();
    line->lineRenderer = renderer;
    line->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    line->animationSpeed = 2;
    return line;
}

float XZDistance(const Vector3& a, const Vector3& b) {
    return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

TEST(NavigationLineCorners, AreMergedWhenCloserThanTheMergeLength) {
    using Corners = std::vector<Vector3>;
    const Vector3 s{0, 0, 0}, a{5, 0, 0}, b{5, 0, 1}, c{5, 0, 2}, far{5, 0, 9};
    struct Case {
        const char* what;
        Corners corners;
        Corners expected;
    };
    for (const Case& k : {
             Case{"no path", {}, {}},
             Case{"a single corner is kept", {s}, {s}},
             Case{"the start is left out", {s, a, far}, {a, far}},
             Case{"of two corners 1 m apart the later one", {s, a, b, far}, {b, far}},
             Case{"the merged corner is not merged again", {s, a, b, c}, {b, c}},
             Case{"up to the end", {s, far, Vector3{5, 0, 8}}, {Vector3{5, 0, 8}}},
         }) {
        Corners out;
        NavigationLineFromTo::AppendMergedCorners(k.corners, out);
        EXPECT_EQ(out, k.expected) << k.what;
    }
}

class NavigationLineTest : public engine::test::NavigationFixture {
protected:
    // The test arena's data root has no game settings: only the types used here.
    NavigationLineTest() {
        engine::RegisterEngineTypes();
        Characters::RegisterFighterTypes();
        RegisterTutorialSceneTypes();
    }
};

TEST_F(NavigationLineTest, WithoutAPathTheLineRunsStraightFromTheTargetBack) {
    NavigationLineFromTo* line = MakeLine();
    line->pointsOffset = {0, 0.05f, 0};
    RunFrames(1);
    const Vector3 from{1, 0, 1}, to{1, 0, 6};
    ASSERT_TRUE(line->TryDrawPath(from, to));
    const std::vector<Vector3>& drawn = line->lineRenderer->GetPositions();
    ASSERT_EQ(drawn.size(), 11u);
    EXPECT_EQ(drawn.front(), to + line->pointsOffset);
    EXPECT_EQ(drawn.back(), from + line->pointsOffset);
    for (size_t i = 1; i < drawn.size(); ++i) {
        EXPECT_FLOAT_EQ(drawn[i].x, 1);
        EXPECT_LT(drawn[i].z, drawn[i - 1].z);
    }
    // The material learns the line's length.
    EXPECT_NEAR(line->lineRenderer->material()->GetFloat("_LineLength"), 5, 1e-4f);
    EXPECT_FLOAT_EQ(line->lineRenderer->material()->GetFloat("_ShineFactor"), line->ShineFactor());
}

TEST_F(NavigationLineTest, FollowsTheBakedPathAroundTheWall) {
    ASSERT_NE(LoadArena(), nullptr);
    RunFrames(1);
    NavigationLineFromTo* line = MakeLine();
    const Vector3 from{1, 0, -3}, to{1, 0, 3};
    ASSERT_TRUE(line->TryDrawPath(from, to));
    const std::vector<Vector3>& drawn = line->lineRenderer->GetPositions();
    ASSERT_EQ(drawn.size(), 11u);
    // The path ends half a metre beyond the target, along +z.
    EXPECT_LT(XZDistance(drawn.front(), to + Vector3{0, 0, 0.5f}), 0.2f);
    EXPECT_EQ(drawn.back(), from);
    float widest = 0;
    for (const Vector3& p : drawn) widest = std::max(widest, std::abs(p.x));
    EXPECT_GT(widest, 4.0f);  // round an end of the wall (x -4..4)
    for (size_t i = 1; i < drawn.size(); ++i)
        EXPECT_GT(engine::test::SegmentRectDistance(drawn[i - 1], drawn[i], -4, 4, -0.5f, 0.5f), 0)
            << "leg " << i;
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(NavigationLineTest, TheShineHurriesWhileThePathLengthens) {
    NavigationLineFromTo* lengthening = MakeLine("Lengthening");
    NavigationLineFromTo* constant = MakeLine("Constant");
    RunFrames(1);
    lengthening->TryDrawPath({0, 0, 0}, {0, 0, 4});
    constant->TryDrawPath({0, 0, 0}, {0, 0, 8});
    const float lengtheningStart = lengthening->DynamicTime();
    const float constantStart = constant->DynamicTime();
    RunFrames(1);
    lengthening->TryDrawPath({0, 0, 0}, {0, 0, 8});
    constant->TryDrawPath({0, 0, 0}, {0, 0, 8});
    const float lengtheningStep = lengthening->DynamicTime() - lengtheningStart;
    const float constantStep = constant->DynamicTime() - constantStart;
    ASSERT_GT(constantStep, 0);
    EXPECT_NEAR(lengtheningStep / constantStep, 2.5f, 1e-3f);
    EXPECT_FLOAT_EQ(constant->ShineFactor(), constant->DynamicTime());  // the linear curve

    // The phase wraps to 0 once it reaches 1.
    float previous = constant->DynamicTime();
    bool wrapped = false;
    for (int i = 0; i < 400 && !wrapped; ++i) {
        RunFrames(1);
        constant->TryDrawPath({0, 0, 0}, {0, 0, 8});
        wrapped = constant->DynamicTime() < previous;
        previous = constant->DynamicTime();
        ASSERT_LT(previous, 1);
    }
    EXPECT_TRUE(wrapped);
}

class TutorialNavigationLineSetterTest : public NavigationLineTest {
protected:
    /// A setter made in code on a line of its own.
    TutorialNavigationLineSetter* MakeSetter() {
        line = MakeLine();
        auto* setter = line->gameObject()->AddComponent<TutorialNavigationLineSetter>();
        setter->navigationLine = line;
        setter->Construct(battle);
        return setter;
    }

    /// The setter placed in the test arena's scene file, around the wall.
    TutorialNavigationLineSetter* LoadSetter() {
        if (!LoadArena("TutorialLineArena")) return nullptr;
        engine::GameObject* go = engine::GameObject::Find("NavigationLine");
        auto* setter = go ? go->GetComponent<TutorialNavigationLineSetter>() : nullptr;
        if (!setter) return nullptr;
        line = setter->navigationLine.get();
        setter->Construct(battle);
        return setter;
    }

    RosterBattleService battle;
    NavigationLineFromTo* line = nullptr;
};

TEST_F(TutorialNavigationLineSetterTest, LeadsToTheTutorialOpponentUntilItIsKnockedOut) {
    TutorialNavigationLineSetter* setter = LoadSetter();
    ASSERT_NE(setter, nullptr);
    ASSERT_NE(line, nullptr);
    StubFighter player("Player", {1, 0.5f, -3}, CharacterType::Player);
    StubFighter bystander("Bystander", {-6, 0.5f, -6}, CharacterType::PlayerAI);
    StubFighter opponent("Opponent", {1, 0.5f, 4}, CharacterType::TutorialNotWalkingAI);
    battle.player = player.Entity();
    battle.roster = {bystander.Entity(), opponent.Entity()};
    RunFrames(2);
    ASSERT_TRUE(setter->IsActive());
    EXPECT_TRUE(line->lineRenderer->enabled());
    const std::vector<Vector3> drawn = line->lineRenderer->GetPositions();
    ASSERT_EQ(drawn.size(), 11u);
    // Round the wall to the opponent plus the offset (and the path's half
    // metre beyond), lifted by the line's offset.
    EXPECT_LT(XZDistance(drawn.front(), {1, 0, 3.5f}), 0.2f);
    EXPECT_EQ(drawn.back(), Vector3(1, 0.55f, -3));
    float widest = 0;
    for (const Vector3& p : drawn) widest = std::max(widest, std::abs(p.x));
    EXPECT_GT(widest, 4.0f);

    // Knocked out: hidden for good, even once it wakes up and walks off.
    opponent.conscious->onUnconscious.Invoke(*opponent.Entity());
    RunFrames(1);
    EXPECT_FALSE(setter->IsActive());
    EXPECT_FALSE(line->lineRenderer->enabled());
    opponent.conscious->onConscious.Invoke(*opponent.Entity());
    opponent.root->transform()->SetPosition({-6, 0.5f, 6});
    RunFrames(2);
    EXPECT_FALSE(line->lineRenderer->enabled());
    EXPECT_EQ(line->lineRenderer->GetPositions(), drawn);

    // Destroyed, the setter no longer listens to the opponent.
    engine::Object::Destroy(setter->gameObject());
    RunFrames(1);
    opponent.conscious->onUnconscious.Invoke(*opponent.Entity());
    EXPECT_EQ(opponent.conscious->onUnconscious.Count(), 0u);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(TutorialNavigationLineSetterTest, WithoutATutorialOpponentTheLineStaysHidden) {
    StubFighter player("Player", {0, 0.5f, 0}, CharacterType::Player);
    StubFighter walker("Walker", {0, 0.5f, 4}, CharacterType::TutorialWeakWalkingAI);
    battle.player = player.Entity();
    battle.roster = {walker.Entity()};
    TutorialNavigationLineSetter* setter = MakeSetter();
    const std::vector<Vector3> untouched = line->lineRenderer->GetPositions();
    RunFrames(3);
    EXPECT_FALSE(setter->IsActive());
    EXPECT_FALSE(line->lineRenderer->enabled());
    EXPECT_EQ(line->lineRenderer->GetPositions(), untouched);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{
                  "TutorialNavigationLineSetter found no TutorialNotWalkingAI fighter to lead "
                  "to; the navigation line stays hidden"});
}

}  // namespace
}  // namespace Brawnex::test
