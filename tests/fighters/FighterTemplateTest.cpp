// The fighter template (data/prefabs/Fighter.json) as the game builds it:
// loaded through the prefab loader, injected with its components (the real
// animation, fakes for the rest), and simulated. It must stand, collapse and
// get up again, walk along a line by its walk animation, punch, hang from a
// carrier, and stay stable six at a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Resources.h"
#include "fighters/CharacterControl.h"
#include "fighters/FighterTypes.h"
#include "fighters/animation/CharacterAnimationComponent.h"
#include "fighters/body/JointsAnchorResolver.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestFloor.h"
#include "tests/support/fighters/TemplateFighter.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;
using Action = FighterCharacterAnimationType::Action;

class FighterTemplateTest : public engine::test::EngineFixture {
protected:
    FighterTemplateTest() {
        RegisterGameTypes();
        RegisterFighterTypes();
        engine::test::CreateFloor(200);
    }
};

TEST_F(FighterTemplateTest, TheTemplateIsTheTwentyTwoLimbRagdollWithItsTwin) {
    TemplateFighter f({0, 0, 0});
    ASSERT_NE(f.control, nullptr);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(log().Texts(engine::LogLevel::Warning).empty());
    const auto bodies =
        f.control->physicalData.PhysicsModel()->GetComponentsInChildren<engine::Rigidbody>();
    // The 22 limbs and the tail a knocked-out fighter is carried by.
    EXPECT_EQ(bodies.size(), 23u);
    const int actor = engine::LayerMask::NameToLayer("Actor");
    for (engine::Rigidbody* body : bodies) EXPECT_EQ(body->gameObject()->layer(), actor);

    std::set<BodyPart::Part> parts;
    for (auto* list : {&f.Body().bodyParts, &f.Body().handParts}) {
        for (CharacterBodyPartData& part : *list) {
            EXPECT_TRUE(parts.insert(part.BodyPart()).second) << engine::EnumName(part.BodyPart());
            for (int mode = 1; mode <= 12; ++mode)
                EXPECT_NE(part.GetBodyDataByBodyMode(static_cast<BodyMode>(mode)), nullptr)
                    << engine::EnumName(part.BodyPart()) << " mode " << mode;
            engine::ConfigurableJoint* joint = part.ElementJoint();
            ASSERT_NE(joint, nullptr);
            AnimatedLimb* limb = part.AnimatedLimb();
            if (part.BodyPart() == BodyPart::Part::Root) {
                // The hip holds to the world and is steered by the motion.
                EXPECT_EQ(joint, f.control->physicalData.HipJoint());
                EXPECT_EQ(joint->connectedBody(), nullptr);
                EXPECT_EQ(limb, nullptr);
                continue;
            }
            ASSERT_NE(limb, nullptr);
            ASSERT_NE(limb->targetLimb.get(), nullptr);
            EXPECT_EQ(limb->targetLimb->name(), part.BodyElement()->name());
            // Jointed neighbours stay within a mass ratio the solver handles.
            const float ratio = part.Mass() / joint->connectedBody()->mass();
            EXPECT_LE(std::max(ratio, 1 / ratio), 5.0f) << part.BodyElement()->name();
        }
    }
    EXPECT_EQ(parts.size(), 22u);
    EXPECT_EQ(f.Body().LastMode(), BodyMode::Idle);

    auto* resolver = f.root->GetComponent<JointsAnchorResolver>();
    ASSERT_NE(resolver, nullptr);
    ASSERT_EQ(resolver->joints.size(), 22u);  // 21 limbs' and the tail's
    for (size_t i = 0; i < resolver->joints.size(); ++i)
        EXPECT_EQ(resolver->joints[i]->connectedAnchor(), resolver->connectedAnchorOneScale[i]);
}

TEST_F(FighterTemplateTest, StandsInIdleCollapsesInDeathAndGetsUpByDegrees) {
    TemplateFighter f({0, 0, 0});
    ASSERT_NE(f.control, nullptr);
    float lowest = f.HeadHeight();
    for (int second = 0; second < 10; ++second) {
        Seconds(1);
        lowest = std::min(lowest, f.HeadHeight());
    }
    EXPECT_GT(lowest, 1.5f);
    EXPECT_LT(f.Tilt(), 5.0f);

    f.Body().SetBodyMode(BodyMode::Death);
    Seconds(3);
    EXPECT_LT(f.HeadHeight(), 0.5f);

    f.Body().SetBodyMode(BodyMode::Idle, true);
    Seconds(3);
    EXPECT_GT(f.HeadHeight(), 1.5f);
    EXPECT_LT(f.Tilt(), 5.0f);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(FighterTemplateTest, AFighterLyingFlatStandsUpAgainInItsStandingModes) {
    // Floored (limp for a moment, shoved over), then given its standing drives
    // back at once (knocked down but conscious) or by degrees (woken), in the
    // open or against a wall, pushing on into it or not.
    struct Case {
        const char* what;
        bool wall;
        float walk;
        BodyMode mode;
        bool byDegrees;
    };
    const Case cases[] = {{"in the open", false, 0, BodyMode::Fight, false},
                          {"against a wall", true, 0, BodyMode::Fight, false},
                          {"walking into a wall", true, 2, BodyMode::Fight, false},
                          {"woken at a wall", true, 0, BodyMode::Idle, true},
                          {"woken walking into a wall", true, 2, BodyMode::Idle, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* wall = nullptr;
        if (c.wall) {
            wall = engine::GameObject::Create("Wall");
            wall->transform()->SetPosition({1.25f, 1.5f, 0});
            wall->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 3, 10});
        }
        TemplateFighter f({0, 0, 0});
        ASSERT_NE(f.control, nullptr);
        f.Body().SetBodyMode(BodyMode::Fight);
        Seconds(1);
        if (c.walk != 0) f.Walk({c.walk, 0, 0});
        f.Body().SetBodyMode(BodyMode::Death);
        for (auto* body : f.root->GetComponentsInChildren<engine::Rigidbody>())
            body->SetVelocity({3 * body->transform()->position().y, 0, 0});
        Seconds(2);
        EXPECT_LT(f.HeadHeight(), 0.8f);  // down, or slumped at the wall
        f.Body().SetBodyMode(c.mode, c.byDegrees);
        Seconds(3);
        EXPECT_GT(f.HeadHeight(), 1.4f);
        EXPECT_LT(f.Tilt(), 15.0f);
        engine::Object::Destroy(f.root);
        if (wall) engine::Object::Destroy(wall);
        Seconds(0.1f);
    }
}

TEST_F(FighterTemplateTest, WalksAlongALineByItsWalkAnimation) {
    TemplateFighter f({0, 0, 0});
    ASSERT_NE(f.control, nullptr);
    Seconds(0.5f);
    f.Walk({0, 0, 1.5f});
    engine::Transform* right = f.Limb("RightFoot");
    engine::Transform* left = f.Limb("LeftFoot");
    float lowest = f.HeadHeight();
    bool rightAhead = false, leftAhead = false;
    for (int step = 0; step < 300; ++step) {
        RunFrames(1);
        lowest = std::min(lowest, f.HeadHeight());
        const float lead = right->position().z - left->position().z;
        rightAhead |= lead > 0.2f;
        leftAhead |= lead < -0.2f;
    }
    EXPECT_GT(f.Hips()->position().z, 7.0f);  // 6 s at 1.5 m/s
    EXPECT_LT(std::fabs(f.Hips()->position().x), 0.5f);
    EXPECT_GT(lowest, 1.4f);
    EXPECT_TRUE(rightAhead && leftAhead);  // it steps, it does not slide
}

TEST_F(FighterTemplateTest, PunchesWithTheFightAnimation) {
    TemplateFighter f({0, 0, 0});
    ASSERT_NE(f.control, nullptr);
    Seconds(0.5f);
    f.Body().SetBodyMode(BodyMode::Fight);
    engine::Transform* fist = f.Limb("RightHandFingers");
    float reach = 0;
    bool released = false;
    for (int step = 0; step < 100; ++step) {
        f.animation->PlayAnimation(Action::Punch, true);
        RunFrames(1);
        reach = std::max(reach, fist->position().z - f.Hips()->position().z);
        released |= f.animation->IsAnimationPunchReleased();
    }
    EXPECT_GT(reach, 0.45f);
    EXPECT_TRUE(released);
    EXPECT_LT(f.Tilt(), 10.0f);
    EXPECT_GT(f.HeadHeight(), 1.45f);
}

TEST_F(FighterTemplateTest, SixCopiesStayStableForAMinute) {
    std::vector<std::unique_ptr<TemplateFighter>> fighters;
    for (int i = 0; i < 6; ++i) {
        fighters.push_back(std::make_unique<TemplateFighter>(Vector3(2.0f * i, 0, 0)));
        ASSERT_NE(fighters.back()->control, nullptr);
    }
    // Two stand, two walk along lines, one punches, one dances.
    const Vector3 walking(0, 0, 0.6f);
    for (int i : {2, 3}) fighters[i]->Walk(walking);
    fighters[4]->Body().SetBodyMode(BodyMode::Fight);
    fighters[5]->Body().SetBodyMode(BodyMode::CompleteBattle);
    fighters[5]->animation->PlayAnimation(Action::VictoryDance, true);
    for (int second = 0; second < 60; ++second) {
        for (int step = 0; step < 50; ++step) {
            fighters[4]->animation->PlayAnimation(Action::Punch, true);
            RunFrames(1);
        }
        for (size_t i = 0; i < fighters.size(); ++i) {
            const TemplateFighter& f = *fighters[i];
            const Vector3 hips = f.Hips()->position();
            ASSERT_TRUE(std::isfinite(hips.x) && std::isfinite(hips.y) && std::isfinite(hips.z));
            ASSERT_GT(f.HeadHeight(), 1.3f) << "fighter " << i << " at " << second << " s";
            ASSERT_LT(f.HeadHeight(), 1.9f) << "fighter " << i << " at " << second << " s";
            const Vector3 start(2.0f * i, 0, 0);
            if (i == 2 || i == 3) {
                // Walkers keep their lane and move on at about their speed
                // (the gait's push adds to the set velocity).
                const float travelled = hips.z - start.z, t = second + 1.0f;
                ASSERT_LT(std::fabs(hips.x - start.x), 1.0f) << "fighter " << i << " at " << hips;
                ASSERT_GT(travelled, 0.5f * walking.z * t) << "fighter " << i << " at " << hips;
                ASSERT_LT(travelled, 2.0f * walking.z * t) << "fighter " << i << " at " << hips;
            } else {
                // Standing fighters stay put; punching and dancing shuffle the feet.
                ASSERT_LT(Vector3::Distance({hips.x, 0, hips.z}, start), i < 2 ? 0.3f : 1.5f)
                    << "fighter " << i << " drifted at " << second << " s to " << hips;
            }
        }
    }
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

/// A carrier's hand: kinematic, it lifts what hangs from it by 0.6 m over
/// half a second, walks it 4 m along z at 2 m/s and stands.
class CarrierHand : public engine::MonoBehaviour {
public:
    Vector3 start;
    float time = 0;
    void FixedUpdate() override {
        time += engine::Time::fixedDeltaTime();
        const float lift = std::min(time / 0.5f, 1.0f) * 0.6f;
        const float walked = std::clamp((time - 0.5f) * 2.0f, 0.0f, 4.0f);
        GetComponent<engine::Rigidbody>()->MovePosition(start + Vector3(0, lift, walked));
    }
};

// Picked up by the body: hung at the chest from a hand that lifts it, walks
// and stands. The carried drives are weak and lightly damped: the limbs
// hang without flailing or coming apart, and settle once the hand stands.
TEST_F(FighterTemplateTest, HangsFromItsCarrierAndSettlesWhenItStands) {
    TemplateFighter f({0, 0, 0});
    ASSERT_NE(f.control, nullptr);
    Seconds(0.5f);
    f.Body().SetBodyMode(BodyMode::PickedUpBySomeoneBody);
    engine::Transform* chest = f.Limb("Breast");
    engine::GameObject* hand = engine::GameObject::Create("CarrierHand");
    hand->transform()->SetPosition(chest->position());
    auto* handBody = hand->AddComponent<engine::Rigidbody>();
    handBody->SetIsKinematic(true);
    hand->AddComponent<CarrierHand>()->start = chest->position();
    auto* hold = hand->AddComponent<engine::ConfigurableJoint>();
    hold->SetConnectedBody(chest->GetComponent<engine::Rigidbody>());
    hold->SetXMotion(engine::ConfigurableJointMotion::Locked);
    hold->SetYMotion(engine::ConfigurableJointMotion::Locked);
    hold->SetZMotion(engine::ConfigurableJointMotion::Locked);

    const auto bodies =
        f.control->physicalData.PhysicsModel()->GetComponentsInChildren<engine::Rigidbody>();
    const auto joints = f.control->physicalData.PhysicsModel()
                            ->GetComponentsInChildren<engine::ConfigurableJoint>();
    float fastest = 0, spin = 0, apart = 0;
    for (int step = 0; step < 300; ++step) {  // 0.5 s up, 2 s walking, 3.5 s standing
        RunFrames(1);
        for (engine::Rigidbody* body : bodies) {
            const Vector3 p = body->transform()->position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            fastest = std::max(fastest, body->velocity().magnitude());
            spin = std::max(spin, body->angularVelocity().magnitude());
        }
        for (engine::ConfigurableJoint* joint : joints) {
            if (!joint->connectedBody()) continue;
            const Vector3 own = joint->transform()->TransformPoint(joint->anchor());
            const Vector3 other =
                joint->connectedBody()->transform()->TransformPoint(joint->connectedAnchor());
            apart = std::max(apart, Vector3::Distance(own, other));
        }
    }
    EXPECT_LT(fastest, 6.0f);
    EXPECT_LT(spin, 15.0f);  // the cap is 20
    EXPECT_LT(apart, 0.05f);
    // Hanging at rest under the hand, 4 m on.
    for (engine::Rigidbody* body : bodies)
        EXPECT_LT(body->velocity().magnitude(), 0.2f) << body->name();
    const Vector3 held = chest->TransformPoint(hold->connectedAnchor());
    EXPECT_LT(Vector3::Distance(held, hand->transform()->position()), 0.02f);
    EXPECT_NEAR(held.z, 4.0f, 0.1f);
    for (const char* foot : {"LeftFoot", "RightFoot"})
        EXPECT_LT(f.Limb(foot)->position().y, held.y - 0.8f) << foot;
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Brawnex::Characters::test
