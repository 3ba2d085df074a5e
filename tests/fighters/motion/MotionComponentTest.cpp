// The fighter's motion on a one-body fighter: velocity per step, sliding on
// slippery ground, steering the hip joint, the automatic aim, the slow-down
// after weapon hits, the weapon spin and the tutorial bot's turning.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/ConfigurableJoint.h"
#include "fighters/motion/CharacterAutoRotationGrabItemMotionComponent.h"
#include "fighters/motion/CharacterAutoRotationMotionComponent.h"
#include "fighters/motion/CharacterTutorialMotionComponent.h"
#include "fighters/motion/MotionSteering.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/FakeHeldItems.h"
#include "tests/support/fighters/RecordingComponents.h"
#include "tests/support/fighters/StubFighter.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kStep = 0.02f;

CharacterBaseParameters Tuning() {
    CharacterBaseParameters p;
    p.defaultMoveSpeed = 150;  // 3 m/s
    p.defaultRotationSpeed = 10;
    p.slideMoveSpeedMultiplier = 1.5f;
    p.lookupDistance = 3;
    p.speedPercentAfterDamage = 0.5f;
    p.speedPercentTime = 1;
    p.defaultTakeUpItemRotationSpeedStart = 20;
    p.defaultTakeUpItemRotationSpeedEnd = 90;
    p.defaultTakeUpItemRotationSpeedDuration = 1;
    return p;
}

/// A one-body fighter with a hip joint and recording components.
struct MotionFighter {
    std::shared_ptr<RecordingPickUp> pickUp = std::make_shared<RecordingPickUp>();
    std::shared_ptr<RecordingAttack> attack = std::make_shared<RecordingAttack>();
    std::shared_ptr<RecordingRaycast> raycast = std::make_shared<RecordingRaycast>();
    std::shared_ptr<RecordingAnimation> animation = std::make_shared<RecordingAnimation>();
    std::unique_ptr<StubFighter> stub;
    engine::ConfigurableJoint* hip = nullptr;

    explicit MotionFighter(const std::string& name, const Vector3& at = {}) {
        stub = std::make_unique<StubFighter>(
            name, at, CharacterType::PlayerAI, [&](engine::DiContainer& c, StubFighter& s) {
                c.Rebind<ICharacterPickUpComponent>().FromInstance(pickUp);
                c.Rebind<ICharacterAttackComponent>().FromInstance(attack);
                c.Rebind<ICharacterRaycastComponent>().FromInstance(raycast);
                c.Rebind<ICharacterAnimationComponent<>>().FromInstance(animation);
                hip = s.root->AddComponent<engine::ConfigurableJoint>();
                s.control->physicalData.hipJoint = hip;
            });
    }
    CharacterControl& Entity() const { return *stub->control; }
    engine::Rigidbody& Body() const { return *stub->body; }
};

class MotionTest : public engine::test::EngineFixture {
protected:
    MotionTest() {
        RegisterGameTypes();
        RunFrames(1);  // the frame time is the step's from here on
    }
    CharacterBaseParameters tuning = Tuning();
    MotionFighter fighter{"Fighter"};
    CharacterAutoRotationMotionComponent motion{fighter.Entity(), tuning, fighter.Entity()};
};

TEST_F(MotionTest, MoveSetsTheHorizontalVelocityPerStepAndKeepsTheVertical) {
    ASSERT_FLOAT_EQ(engine::Time::deltaTime(), kStep);
    fighter.Body().SetVelocity({5, -2, 5});
    motion.Move({0.6f, 0.5f, 0.8f});
    const Vector3 v = fighter.Body().velocity();
    EXPECT_FLOAT_EQ(v.x, 0.6f * 3);
    EXPECT_FLOAT_EQ(v.y, -2);  // falling goes on
    EXPECT_FLOAT_EQ(v.z, 0.8f * 3);
    EXPECT_FLOAT_EQ(fighter.animation->move, 1.0f);  // the (x, z) length

    motion.SetMoveSpeedMultiplier(0.5f);
    EXPECT_FLOAT_EQ(motion.MoveSpeed(), 75);
    motion.Move({0, 0, 1});
    EXPECT_FLOAT_EQ(fighter.Body().velocity().z, 1.5f);
    motion.Move({});
    EXPECT_EQ(fighter.Body().velocity(), Vector3(0, -2, 0));
    EXPECT_FLOAT_EQ(fighter.animation->move, 0.0f);
}

TEST_F(MotionTest, SlidesOnGroundOfFrictionUpToPointSevenUnlessCarryingAFighter) {
    CarriedFighterItem carried;
    WeaponItem weapon;
    struct Case {
        const char* name;
        float friction;
        bool onGround;
        IPickableItemController* held;
        bool slides;
    };
    const std::vector<Case> cases{
        {"friction 0.7", 0.7f, true, nullptr, true},
        {"friction 0.71", 0.71f, true, nullptr, false},
        {"in the air", 0.2f, false, nullptr, false},
        {"carrying a fighter", 0.2f, true, &carried, false},
        {"holding a weapon", 0.2f, true, &weapon, true},
    };
    for (const Case& c : cases) {
        CharacterAutoRotationMotionComponent m(fighter.Entity(), tuning, fighter.Entity());
        fighter.raycast->friction = c.friction;
        fighter.raycast->onGround = c.onGround;
        fighter.pickUp->item = c.held;
        m.Move({1, 0, 0});
        // Sliding starts at the smoothed direction with the slide speed, and
        // coasts once the stick is let go; otherwise the response is at once.
        EXPECT_FLOAT_EQ(fighter.Body().velocity().x, c.slides ? 4.5f : 3.0f) << c.name;
        m.Move({});
        EXPECT_EQ(fighter.Body().velocity().x > 4.0f, c.slides) << c.name;
        EXPECT_EQ(m.LerpedDirection() != Vector3::zero(), c.slides) << c.name;
    }
}

TEST_F(MotionTest, SlidingTurnsAtTwiceAndCoastsAtHalfTheFrictionPerSecond) {
    fighter.raycast->friction = 0.5f;
    motion.Move({1, 0, 0});
    // Stick held the other way: t = 0.02 x 0.5 x 2.
    motion.Move({0, 0, 1});
    EXPECT_EQ(motion.LerpedDirection(), Vector3(0.98f, 0, 0.02f));
    // Let go: t = 0.02 x 0.5 x 0.5.
    motion.Move({});
    EXPECT_EQ(motion.LerpedDirection(), Vector3(0.98f * 0.995f, 0, 0.02f * 0.995f));
    EXPECT_FLOAT_EQ(fighter.Body().velocity().x, 0.98f * 0.995f * 4.5f);

    // The smoothed direction survives a stretch of grippy ground; a revival clears it.
    fighter.raycast->friction = 1;
    motion.Move({0, 0, 1});
    EXPECT_FLOAT_EQ(motion.LerpedDirection().x, 0.98f * 0.995f);
    motion.Initialize();
    fighter.stub->live->onAlive.Invoke(fighter.Entity());
    EXPECT_EQ(motion.LerpedDirection(), Vector3::zero());
    motion.DeInitialize();
}

Quaternion Steered(const Quaternion& from, float angle, float progress) {
    return Quaternion::Lerp(from, Quaternion::Euler(0, angle + 270, 0), progress);
}

TEST_F(MotionTest, RotateEasesTheHipJointTowardsTheDirection) {
    // Towards +x: angle 0, a fifth of the way per step (speed 10 x 0.02).
    motion.Rotate({1, 0, 0});
    EXPECT_FLOAT_EQ(motion.RelativeTargetAngle(), 0);
    Quaternion expected = Steered(Quaternion::identity(), 0, 0.2f);
    EXPECT_EQ(fighter.hip->targetRotation(), expected);
    EXPECT_FLOAT_EQ(fighter.animation->rotate, 1);  // to the body's right
    motion.SetRotationSpeedMultiplier(2);
    motion.Rotate({1, 0, 0});
    expected = Steered(expected, 0, 0.4f);
    EXPECT_EQ(fighter.hip->targetRotation(), expected);

    // No direction: the body's own facing (its forward, +z: angle 90).
    motion.Rotate({});
    EXPECT_FLOAT_EQ(motion.RelativeTargetAngle(), 90);
    EXPECT_FLOAT_EQ(fighter.animation->rotate, 0);

    // A target rotation held for long turns the whole way: a yaw of 90
    // degrees holds the body facing +x (the joint targets the inverse).
    for (int i = 0; i < 100; ++i) motion.Rotate({1, 0, 0});
    EXPECT_LT(Quaternion::Angle(fighter.hip->targetRotation(),
                                Quaternion::Inverse(Quaternion::Euler(0, 90, 0))),
              0.01f);
}

TEST_F(MotionTest, AimsAtAConsciousTargetWithinTheLookupDistanceWhileTheHandsAreFree) {
    MotionFighter target("Target");
    PlainItem item;
    struct Case {
        const char* name;
        Vector3 at;
        bool conscious;
        IPickableItemController* held;
        float angle;  // with the stick pointing +x
    };
    const std::vector<Case> cases{
        {"near", {0, 0, 2}, true, nullptr, 90},
        {"behind, standing still", {0, 0, -2}, true, nullptr, -90},
        {"at exactly the distance", {0, 0, 3}, true, nullptr, 0},
        {"knocked out", {0, 0, 2}, false, nullptr, 0},
        {"hands busy", {0, 0, 2}, true, &item, 0},
    };
    fighter.attack->target = &target.Entity();
    for (const Case& c : cases) {
        target.stub->root->transform()->SetPosition(c.at);
        target.stub->conscious->conscious = c.conscious;
        fighter.pickUp->item = c.held;
        motion.Rotate({1, 0, 0});
        EXPECT_FLOAT_EQ(motion.RelativeTargetAngle(), c.angle) << c.name;
    }
    // Standing still near an enemy turns to it too.
    target.stub->root->transform()->SetPosition({0, 0, -2});
    fighter.pickUp->item = nullptr;
    target.stub->conscious->conscious = true;
    motion.Rotate({});
    EXPECT_FLOAT_EQ(motion.RelativeTargetAngle(), -90);
}

TEST_F(MotionTest, AWeaponHitSlowsTheFighterForTheTimeAfterTheLastHit) {
    motion.Initialize();
    FakeLive& live = *fighter.stub->live;
    live.onWeapon.Invoke(fighter.Entity());
    EXPECT_FLOAT_EQ(motion.MoveSpeed(), 75);
    RunFrames(25);  // 0.5 s: a second hit restarts the full second
    live.onWeapon.Invoke(fighter.Entity());
    RunFrames(45);  // 1.4 s after the first
    EXPECT_FLOAT_EQ(motion.SpeedAfterDamageMultiplier(), 0.5f);
    RunFrames(10);  // 1.6 s
    EXPECT_FLOAT_EQ(motion.SpeedAfterDamageMultiplier(), 1);
    // Plain damage does not slow; neither does a hit after de-initialisation.
    live.onDamage.Invoke(fighter.Entity());
    motion.DeInitialize();
    live.onWeapon.Invoke(fighter.Entity());
    EXPECT_FLOAT_EQ(motion.MoveSpeed(), 150);
}

TEST_F(MotionTest, AHeldWeaponSpinsTheFighterWhateverTheStickSays) {
    CharacterAutoRotationGrabItemMotionComponent grab(fighter.Entity(), tuning, fighter.Entity());
    grab.Initialize();
    WeaponItem weapon;
    MotionFighter target("Target", {0, 0, 2});
    fighter.attack->target = &target.Entity();

    fighter.pickUp->item = &weapon;
    fighter.pickUp->picked.Invoke(weapon);
    EXPECT_TRUE(grab.IsItemTakeUp());
    RunFrames(25);
    const float spin = grab.TakeUpItemRotationSpeed();
    EXPECT_GT(spin, 20);
    EXPECT_LT(spin, 90);
    // The target facing leads the body's facing (+z) by the spin angle,
    // ignoring the stick and the enemy in reach.
    grab.Rotate({-1, 0, 0});
    const Vector3 lead = Quaternion::AngleAxis(spin, Vector3::up()) * Vector3::forward();
    EXPECT_FLOAT_EQ(grab.RelativeTargetAngle(), MotionSteering::FacingAngle({lead.x, lead.z}));
    RunFrames(50);
    EXPECT_FLOAT_EQ(grab.TakeUpItemRotationSpeed(), 90);

    // Another kind of item turns as usual; a drop keeps the spin angle.
    PlainItem item;
    fighter.pickUp->item = &item;
    grab.Rotate({-1, 0, 0});
    EXPECT_FLOAT_EQ(grab.RelativeTargetAngle(), 180);
    fighter.pickUp->dropped.Invoke(item);
    EXPECT_FALSE(grab.IsItemTakeUp());
    EXPECT_FLOAT_EQ(grab.TakeUpItemRotationSpeed(), 90);

    // The next pick-up ramps again, with new parameters if set.
    grab.SetAutoRotationSpeedParameters(0, 10, 0.5f);
    fighter.pickUp->item = &weapon;
    fighter.pickUp->picked.Invoke(weapon);
    RunFrames(30);
    EXPECT_FLOAT_EQ(grab.TakeUpItemRotationSpeed(), 10);
    grab.DeInitialize();
    fighter.pickUp->picked.Invoke(weapon);
    EXPECT_FLOAT_EQ(grab.TakeUpItemRotationSpeed(), 10);
}

TEST_F(MotionTest, TheTutorialBotOnlyTurnsAndLooksOutTwoMetres) {
    CharacterTutorialMotionComponent bot(fighter.Entity(), tuning, fighter.Entity());
    EXPECT_FLOAT_EQ(bot.MoveSpeed(), 0);
    fighter.Body().SetVelocity({1, 0, 0});
    bot.Move({0, 0, 1});
    EXPECT_EQ(fighter.Body().velocity(), Vector3(1, 0, 0));

    MotionFighter target("Target", {0, 0, 2.5f});  // within 3 m, not within 2
    fighter.attack->target = &target.Entity();
    bot.Rotate({1, 0, 0});
    EXPECT_EQ(fighter.hip->targetRotation(), Steered(Quaternion::identity(), 0, 0.2f));
    target.stub->root->transform()->SetPosition({0, 0, 1.5f});
    bot.SetRotationSpeedMultiplier(0.5f);
    const Quaternion before = fighter.hip->targetRotation();
    bot.Rotate({1, 0, 0});
    EXPECT_EQ(fighter.hip->targetRotation(), Steered(before, 90, 0.1f));
    EXPECT_FLOAT_EQ(fighter.animation->rotate, -1);  // it sets no animation value
}

}  // namespace
}  // namespace Brawnex::Characters::test
