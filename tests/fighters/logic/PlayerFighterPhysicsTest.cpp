// The player's fighter in the physics: a template fighter with the real base
// logic, input handler, motion, sensing and toss, steered by a scripted
// finger on the on-screen stick area. It walks to a point and faces its way,
// slides on ice and is tossed to a point.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Camera.h"
#include "fighters/input/PlayerCharacterInputHandler.h"
#include "fighters/installers/GameSettingsInstaller.h"
#include "fighters/logic/PlayerCharacterBaseLogicComponent.h"
#include "fighters/motion/CharacterAutoRotationMotionComponent.h"
#include "fighters/sensing/CharacterRaycastComponent.h"
#include "fighters/toss/CharacterTossComponent.h"
#include "services/scene/CustomPhysicalMaterial.h"
#include "services/scene/OnScreenArea.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestFloor.h"
#include "tests/support/fighters/RecordingComponents.h"
#include "tests/support/fighters/ScriptedBattleService.h"
#include "tests/support/fighters/TemplateFighter.h"
#include "tests/support/fighters/TickDriver.h"

namespace Brawnex::Characters::test {
namespace {

using engine::InputSystem;
using engine::Vector2;
using engine::Vector3;

/// A player's fighter as its installer makes it, with the game's player
/// tuning; the consciousness goes limp and blocks control while
/// uncontrollable, as the real one does.
struct PlayerFighter {
    ScriptedBattleService battle;
    std::shared_ptr<RecordingConscious> conscious = std::make_shared<RecordingConscious>();
    std::shared_ptr<RecordingPickUp> pickUp = std::make_shared<RecordingPickUp>();
    std::shared_ptr<PlayerCharacterInputHandler> input;
    std::shared_ptr<CharacterAutoRotationMotionComponent> motion;
    std::shared_ptr<CharacterTossComponent> toss;
    std::unique_ptr<TemplateFighter> fighter;

    PlayerFighter(const Vector3& at, engine::TickableManager& ticks,
                  const CharacterBaseParameters& tuning) {
        input = std::make_shared<PlayerCharacterInputHandler>(battle, ticks);
        fighter = std::make_unique<TemplateFighter>(
            at, [&](engine::DiContainer& c, CharacterControl& control) {
                c.Rebind<CharacterType>().FromInstance(CharacterType::Player);
                c.Rebind<CharacterBaseParameters>().FromInstance(tuning);
                c.Rebind<ICharacterConsciousEffectComponent>().FromInstance(conscious);
                c.Rebind<ICharacterPickUpComponent>().FromInstance(pickUp);
                c.Rebind<ICharacterBaseLogicComponent>().FromInstance(
                    std::make_shared<PlayerCharacterBaseLogicComponent>(battle, control, *input,
                                                                        control, ticks));
                motion = std::make_shared<CharacterAutoRotationMotionComponent>(
                    control, control.CharacterBaseParameters(), control);
                c.Rebind<ICharacterMotionComponent>().FromInstance(motion);
                c.Rebind<ICharacterRaycastComponent>().FromInstance(
                    std::make_shared<CharacterRaycastComponent>(
                        control, control.CharacterBaseParameters(), ticks, control));
                toss = std::make_shared<CharacterTossComponent>(control, ticks);
                c.Rebind<ICharacterTossComponent>().FromInstance(toss);
            });
        if (!fighter->control) return;
        CharacterControl* control = fighter->control;
        conscious->onUncontrollable = [control] {
            control->CharacterBaseLogicComponent()->SetIsControlBlocked(true);
            control->bodyData.BodyPartsControl()->SetBodyMode(BodyMode::Death);
        };
        conscious->onControllable = [control] {
            control->CharacterBaseLogicComponent()->SetIsControlBlocked(false);
        };
        control->Initialize();
    }
    Vector3 Hips() const { return fighter->Hips()->position(); }
    Vector3 Ground(const Vector3& v) const { return {v.x, 0, v.z}; }
    Vector3 Velocity() const { return fighter->control->CharacterRigidbody()->velocity(); }
    /// The angle between the hips' forward and `direction`, on the ground.
    float FacingError(const Vector3& direction) const {
        return Vector3::Angle(Ground(fighter->Hips()->forward()), Ground(direction));
    }
};

class PlayerFighterPhysics : public engine::test::EngineFixture {
protected:
    PlayerFighterPhysics() {
        RegisterGameTypes();
        tuning = LoadPlayerTuning();
        floor = engine::test::CreateFloor(200);
        floor->AddComponent<TickDriver>()->ticks = &ticks;
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->transform()->SetPositionAndRotation({0, 8, -6},
                                                    engine::Quaternion::Euler(50, 0, 0));
        engine::GameObject::Create("Stick")->AddComponent<OnScreenArea>()->SetMovementRange(150);
    }
    static CharacterBaseParameters LoadPlayerTuning();

    /// The finger goes down in the screen's middle.
    void Press() {
        finger = kCentre;
        InputSystem::QueueMousePosition(finger);
        InputSystem::QueueMouseButton(engine::MouseButton::Left, true);
        RunFrames(1);
    }
    /// The finger slides, at most 15 pixels a frame, to 100 pixels from the
    /// middle towards `way` (screen up is the camera's ground forward, +z).
    void Point(const Vector3& way) {
        const Vector3 d = Vector3(way.x, 0, way.z).normalized();
        finger = Vector2::MoveTowards(finger, kCentre + Vector2(d.x, d.z) * 100.0f, 15.0f);
        InputSystem::QueueMousePosition(finger);
    }
    void Lift() { InputSystem::QueueMouseButton(engine::MouseButton::Left, false); }
    /// Walks towards `goal` until within `reach`, then lifts the finger.
    /// False when it takes longer than `timeout` seconds.
    bool WalkTo(PlayerFighter& f, const Vector3& goal, float reach, float timeout) {
        Press();
        for (int frame = 0; frame * kFrame < timeout; ++frame) {
            const Vector3 way = f.Ground(goal) - f.Ground(f.Hips());
            if (way.magnitude() < reach) {
                Lift();
                RunFrames(1);
                return true;
            }
            Point(way);
            RunFrames(1);
        }
        Lift();
        return false;
    }

    static constexpr Vector2 kCentre{540, 960};
    Vector2 finger;
    CharacterBaseParameters tuning;
    engine::TickableManager ticks;
    engine::GameObject* floor = nullptr;
};

CharacterBaseParameters PlayerFighterPhysics::LoadPlayerTuning() {
    auto settings = engine::Assets::Load<GameSettingsInstaller>("GameSettingsInstaller");
    return settings ? settings->PlayerSettings.PlayerCharacterBaseParameters()
                    : CharacterBaseParameters{};
}

TEST_F(PlayerFighterPhysics, WalksToAPointByTheStickAndTurnsToFaceItsWay) {
    PlayerFighter f({0, 0, 0}, ticks, tuning);
    ASSERT_NE(f.fighter->control, nullptr);
    Seconds(0.5f);
    EXPECT_LT(f.FacingError({0, 0, 1}), 10);

    // To the right and ahead, then back to the left: each time it turns to
    // face its way while it walks, and stops where the finger is lifted.
    const Vector3 goals[] = {{4, 0, 3}, {-2, 0, 3}};
    for (const Vector3& goal : goals) {
        const Vector3 start = f.Ground(f.Hips());
        ASSERT_TRUE(WalkTo(f, goal, 0.3f, 6)) << goal.x;
        EXPECT_LT(f.FacingError(goal - start), 20) << goal.x;
        Seconds(1);
        EXPECT_LT(Vector3::Distance(f.Ground(f.Hips()), goal), 0.6f) << goal.x;
        EXPECT_LT(f.fighter->Tilt(), 20) << goal.x;
        EXPECT_LT(f.Ground(f.Velocity()).magnitude(), 0.3f) << goal.x;
        EXPECT_EQ(f.fighter->Body().LastMode(), BodyMode::Idle);
    }
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(PlayerFighterPhysics, OnIceItTurnsAndStopsSlowly) {
    // A strip of ice (the game's friction 0.4, a slippery surface for the
    // physics too) beside plain ground; one finger drives a fighter on each.
    floor->transform()->SetPosition({100, -0.5f, 0});  // plain from x = 0
    engine::GameObject* ice = engine::GameObject::Create("Ice");
    ice->transform()->SetPosition({-10, -0.5f, 20});
    auto* iceCollider = ice->AddComponent<engine::BoxCollider>();
    iceCollider->SetSize({20, 1, 60});
    auto slippery = std::make_shared<engine::PhysicMaterial>("Ice");
    slippery->dynamicFriction = slippery->staticFriction = 0.02f;
    slippery->frictionCombine = engine::PhysicMaterialCombine::Minimum;
    iceCollider->SetSharedMaterial(slippery);
    ice->AddComponent<CustomPhysicalMaterial>()->SetFriction(0.4f);
    PlayerFighter onIce({-10, 0, 0}, ticks, tuning);
    PlayerFighter onGround({10, 0, 0}, ticks, tuning);
    ASSERT_NE(onIce.fighter->control, nullptr);
    ASSERT_NE(onGround.fighter->control, nullptr);
    Seconds(0.5f);

    auto drive = [&](const Vector3& way, float seconds) {
        for (int frame = 0; frame * kFrame < seconds; ++frame) {
            Point(way);
            RunFrames(1);
        }
    };
    Press();
    // Straight ahead both run at full speed, the ice a little faster.
    drive({0, 0, 1}, 1.5f);
    EXPECT_NEAR(onGround.Velocity().z, 3.0f, 0.3f);
    EXPECT_GT(onIce.Velocity().z, 3.5f);
    // Half a second after the stick turns right, plain ground goes right;
    // the ice still mostly goes ahead.
    drive({1, 0, 0}, 0.5f);
    EXPECT_GT(onGround.Velocity().x, 2.0f);
    EXPECT_GT(onIce.Velocity().z, onIce.Velocity().x);
    EXPECT_GT(onIce.Velocity().x, 0.3f);
    drive({1, 0, 0}, 1.0f);
    EXPECT_GT(onIce.Velocity().x, 2.0f);

    // Let go: plain ground stops at once, the ice coasts on for metres.
    Lift();
    RunFrames(1);
    const Vector3 iceLifted = onIce.Ground(onIce.Hips());
    const Vector3 groundLifted = onGround.Ground(onGround.Hips());
    Seconds(1);
    EXPECT_LT(Vector3::Distance(onGround.Ground(onGround.Hips()), groundLifted), 0.5f);
    EXPECT_LT(onGround.Ground(onGround.Velocity()).magnitude(), 0.3f);
    EXPECT_GT(Vector3::Distance(onIce.Ground(onIce.Hips()), iceLifted), 1.5f);
    EXPECT_GT(onIce.Ground(onIce.Velocity()).magnitude(), 1.5f);
    for (const PlayerFighter* f : {&onIce, &onGround}) {
        EXPECT_EQ(f->fighter->Body().LastMode(), BodyMode::Idle);
        EXPECT_LT(f->fighter->Tilt(), 30);
    }
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(PlayerFighterPhysics, TossedToAPointItFliesThereLimpAndWalksOnAfterwards) {
    PlayerFighter f({0, 0, 0}, ticks, tuning);
    ASSERT_NE(f.fighter->control, nullptr);
    Seconds(0.5f);
    const Vector3 target{3, 0, 4};
    f.toss->Fly(target, {0, 6, 0});
    EXPECT_TRUE(f.toss->IsTossActive());
    EXPECT_TRUE(f.fighter->control->CharacterBaseLogicComponent()->IsControlBlocked());
    EXPECT_EQ(f.fighter->Body().LastMode(), BodyMode::Death);
    // Up with the kick, while the stick can do nothing.
    Press();
    float highest = 0;
    int frames = 0;
    for (; f.toss->IsTossActive() && frames * kFrame < 5; ++frames) {
        Point({-1, 0, 0});
        RunFrames(1);
        highest = std::max(highest, f.Hips().y);
    }
    Lift();
    EXPECT_FALSE(f.toss->IsTossActive());
    EXPECT_LT(frames * kFrame, CharacterTossComponent::MAX_FLIGHT_TIME);
    EXPECT_GT(highest, 1.5f);
    EXPECT_LT(Vector3::Distance(f.Ground(f.Hips()), target), 0.5f);
    EXPECT_EQ(f.conscious->controllable, 1);
    EXPECT_FALSE(f.fighter->control->CharacterBaseLogicComponent()->IsControlBlocked());

    // Control is back: the stick walks it on.
    Seconds(1.5f);
    ASSERT_TRUE(WalkTo(f, {0, 0, 4}, 0.3f, 6));
}

}  // namespace
}  // namespace Brawnex::Characters::test
