// The camera controller composed from its installers and the shipped camera
// settings, with a real battle service and stub fighters: the field-of-view
// tween of each state, following the player, the end-of-battle and
// slow-motion targets, and the switches.

#include "world/camera/CameraController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Kernel.h"
#include "engine/math/Quaternion.h"
#include "fighters/FighterTypes.h"
#include "services/battle/BattleContext.h"
#include "services/battle/BattleService.h"
#include "services/battle/IBattlePreprocessor.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/FakeHeldItems.h"
#include "tests/support/fighters/StubFighter.h"
#include "world/camera/CameraInstaller.h"
#include "world/camera/CameraSettingsInstaller.h"
#include "world/camera/CameraStateCompleteBattle.h"
#include "world/camera/CameraStateSlowMoEffect.h"
#include "world/camera/CameraTypes.h"

namespace Brawnex::test {
namespace {

using Characters::CharacterType;
using Characters::ICharacterEntity;
using Characters::test::CarriedFighterItem;
using Characters::test::HoldingPickUp;
using Characters::test::PlainItem;
using Characters::test::StubFighter;
using engine::Vector3;

// Drives a camera controller through its switches and checks the tweened field of view, the pose
// and the chosen target frame by frame. The fixture keeps one real battle service and three stub
// fighters. Compose puts that service, the loaded settings and the camera installer into a new
// container, and StartBattle or Kill then change what the camera has to react to. Settings are
// changed before Compose, and a state is read only after it. Frames last 0.02 s, so 50 of them
// make the second that a tween takes. This first class is an empty preprocessor, there for the
// battle start to request and complete.
class NoPreprocessing final : public IBattlePreprocessor {};

class CameraControllerTest : public engine::test::EngineFixture {
protected:
    // The types are registered before the load, because the settings asset is itself one of the
    // engine-created types. Each test then starts from the shipped values and overrides single
    // fields where it needs known numbers.
    CameraControllerTest() {
        engine::RegisterEngineTypes();
        Characters::RegisterFighterTypes();
        RegisterCameraTypes();
        settings = engine::Assets::Load<CameraSettingsInstaller>("CameraSettingsInstaller");
    }

    /// Binds the battle service, the settings and the camera installer, and
    /// builds the container as a scene context would.
    CameraController& Compose() {
        container = std::make_shared<engine::DiContainer>();
        // The deleter does nothing because the fixture owns the battle service as a plain member.
        // That member is declared before the container, so it is destroyed after it and the shared
        // pointer doesn't dangle during teardown.
        container->Bind<IBattleService>().FromInstance(
            std::shared_ptr<IBattleService>(&battle, [](IBattleService*) {}));
        container->InstallInstance(*settings);
        engine::GameObject* installers = engine::GameObject::Create("Installers");
        container->InstallInstance(*installers->AddComponent<CameraInstaller>());
        kernel = std::make_unique<engine::Kernel>(container);
        kernel->Build();
        // The pointer is borrowed: the shared pointer from Resolve is gone after this line, so the
        // controller lives only as long as the container side keeps it. A later Compose replaces
        // it, and references from an earlier call must not be used after that.
        controller = container->Resolve<CameraController>().get();
        return *controller;
    }

    /// The player and `opponents` AI fighters authorised, and the battle started.
    void StartBattle(int opponents = 1) {
        battle.AuthorizePlayer(*player.Entity());
        // The second bound keeps the index inside the two-element enemies array, so a request for
        // five opponents authorises two.
        for (int i = 0; i < opponents && i < 2; ++i) battle.AuthorizePlayer(*enemies[i]->Entity());
        battle.BeginBattle(std::make_shared<BattleContext>());
        // The preprocessor is requested and completed straight away, so none is left pending and
        // the battle is running when the helper returns.
        battle.RequestPreprocessorExecution(preprocessor);
        battle.CompletePreprocessor(preprocessor);
    }

    static void Kill(StubFighter& fighter) {
        // The flag is cleared before the event is raised, so a listener that asks whether the
        // fighter is alive already gets the answer no.
        fighter.live->alive = false;
        fighter.live->onDeath.Invoke(*fighter.Entity());
    }

    engine::Camera& Camera() const { return *controller->Camera(); }
    Vector3 CameraPosition() const { return Camera().transform()->position(); }
    Vector3 CameraForward() const { return Camera().transform()->forward(); }
    float FieldOfView() const { return Camera().fieldOfView(); }

    std::shared_ptr<CameraSettingsInstaller> settings;
    BattleService battle{{}, nullptr};
    NoPreprocessing preprocessor;
    std::shared_ptr<HoldingPickUp> pickUp = std::make_shared<HoldingPickUp>();
    // The player's own container gets the fixture's pick-up component, so a test decides what the
    // player holds by setting pickUp->held. The hook reads pickUp, which therefore has to be
    // declared above this member: members are initialised in declaration order.
    StubFighter player{
        "Player", {1, 0, 2}, CharacterType::Player, [this](engine::DiContainer& c, StubFighter&) {
            c.Rebind<Characters::ICharacterPickUpComponent>().FromInstance(pickUp);
        }};
    StubFighter enemyA{"EnemyA", {4, 0, 4}};
    StubFighter enemyB{"EnemyB", {-4, 0, 6}};
    StubFighter* enemies[2] = {&enemyA, &enemyB};
    std::shared_ptr<engine::DiContainer> container;
    std::unique_ptr<engine::Kernel> kernel;
    CameraController* controller = nullptr;
};

// Compares each axis on its own, so a failure names the axis that is off. It is reported at these
// lines and not at the caller's. Positions reached by easing are checked with a wider tolerance
// than the default, as they only approach their target.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraControllerTest, StartsOnTheMenusAtTheOriginWithTheTemplatesTaggedCamera) {
    CameraController& camera = Compose();
    ASSERT_NE(camera.Camera(), nullptr);
    EXPECT_EQ(engine::Camera::main(), camera.Camera());
    EXPECT_EQ(camera.Camera()->gameObject()->tag(), "MainCamera");
    ASSERT_NE(camera.CameraState(), nullptr);
    EXPECT_EQ(camera.CameraState()->FieldOfView(), 60);
    EXPECT_FALSE(camera.CameraState()->IsFieldOfViewTweening());

    // The camera is moved and turned away first; otherwise the checks below would pass even if the
    // switch to the menus reset nothing.
    Camera().transform()->SetPositionAndRotation({3, 3, 3}, engine::Quaternion::Euler(10, 20, 0));
    camera.ChangeCameraState(CameraStates::MenuScreens);
    RunFrames(10);
    EXPECT_EQ(CameraPosition(), Vector3::zero());
    ExpectNear(CameraForward(), Vector3::forward());
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(CameraControllerTest, TheBattleEndNarrowsTheViewFrom60To30WithinOneSecond) {
    CameraController& camera = Compose();
    StartBattle();
    camera.ChangeCameraState(CameraStates::Gameplay);
    // Already at 60: no tween.
    EXPECT_FALSE(camera.CameraState()->IsFieldOfViewTweening());

    Kill(enemyA);
    RunFrames(50);  // the battle service ends the battle one second after the death
    // No switch is requested here: the controller changes to the end-of-battle state by itself
    // once the battle service reports the end.
    ASSERT_FALSE(battle.IsBattle());
    ASSERT_NE(dynamic_cast<CameraStateCompleteBattle*>(camera.CameraState()), nullptr);
    EXPECT_TRUE(camera.CameraState()->IsFieldOfViewTweening());
    // The tween exists but has not advanced yet, so the view is still at its start value in the
    // frame of the switch.
    EXPECT_FLOAT_EQ(FieldOfView(), 60.0f);
    RunFrames(25);
    EXPECT_NEAR(FieldOfView(), 37.5f, 0.01f);  // out-quad at half time: three quarters of the way
    RunFrames(25);
    // The value is compared with a tolerance here and exactly one frame later, when the tween has
    // finished, set its end value and stopped counting as running.
    EXPECT_NEAR(FieldOfView(), 30.0f, 1e-3f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(FieldOfView(), 30.0f);
    EXPECT_FALSE(camera.CameraState()->IsFieldOfViewTweening());
}

TEST_F(CameraControllerTest, ASwitchStopsTheRunningTweenWhereItStandsAndTheNextTweensFromThere) {
    CameraController& camera = Compose();
    camera.ChangeCameraState(CameraStates::CompleteBattle);
    RunFrames(25);
    const float halfway = FieldOfView();
    EXPECT_NEAR(halfway, 37.5f, 0.01f);
    camera.ChangeCameraState(CameraStates::Gameplay);
    // The switch must not snap the view to either end: the old tween stops at about 37.5 and the
    // new one takes that as its start.
    EXPECT_FLOAT_EQ(FieldOfView(), halfway);
    RunFrames(25);
    // Half of the new second has passed, so three quarters of the remaining way is done: 37.5 +
    // 22.5 × 0.75 is about 54.4. A tween that began at 30 would give 52.5 instead.
    EXPECT_NEAR(FieldOfView(), halfway + (60.0f - halfway) * 0.75f, 0.01f);
    RunFrames(26);
    EXPECT_FLOAT_EQ(FieldOfView(), 60.0f);
}

TEST_F(CameraControllerTest,
       TheGameplayCameraLooksAgainstItsOffsetWhereverTheFighterGoesAndRestartsOnASwitch) {
    settings->gameplaySettings.cameraOffset = {0, 5, -5};
    CameraController& camera = Compose();
    StartBattle();
    camera.ChangeCameraState(CameraStates::Gameplay);
    RunFrames(1);
    // The direction is the offset negated, from the camera back to the fighter: (0, 5, -5) gives
    // (0, -5, 5). It depends on the offset alone, so it stays the same after the fighter is moved
    // below.
    EXPECT_EQ(camera.CameraState()->CameraDirection(), (Vector3{0, -5, 5}));
    // Position and rotation ease towards their targets, so three seconds are run before the pose
    // is compared.
    RunFrames(150);
    const Vector3 look = Vector3{0, -5, 5}.normalized();
    ExpectNear(CameraForward(), look);
    ExpectNear(CameraPosition(), Vector3{1, 0, 2} + Vector3{0, 5, -5}, 1e-2f);

    player.body->transform()->SetPosition({-3, 1, 7});
    RunFrames(5);
    EXPECT_EQ(camera.CameraState()->CameraDirection(), (Vector3{0, -5, 5}));
    ExpectNear(CameraForward(), look);
    RunFrames(150);
    // The fighter's new place plus the offset: (-3, 1, 7) + (0, 5, -5) = (-3, 6, 2).
    ExpectNear(CameraPosition(), Vector3{-3, 6, 2}, 1e-2f);

    // A switch to the active state starts its tracking over.
    camera.ChangeCameraState(CameraStates::Gameplay);
    // The direction is zero between the switch and the next frame, which works it out again. Code
    // that reads it straight after a switch has to expect zero.
    EXPECT_EQ(camera.CameraState()->CameraDirection(), Vector3::zero());
    RunFrames(1);
    EXPECT_EQ(camera.CameraState()->CameraDirection(), (Vector3{0, -5, 5}));
}

TEST_F(CameraControllerTest, AFastCameraJumpsOntoItsTargetInOneFrame) {
    settings->gameplaySettings.cameraSpeed = 1.0f / kFrame;  // frame time × speed = 1
    CameraController& camera = Compose();
    StartBattle();
    camera.ChangeCameraState(CameraStates::Gameplay);
    RunFrames(1);
    const Vector3 offset = settings->gameplaySettings.cameraOffset;
    // With a step factor of 1 the easing covers the whole distance at once, hence the tighter
    // tolerance after a single frame.
    ExpectNear(CameraPosition(), Vector3{1, 0, 2} + offset, 1e-4f);
    ExpectNear(CameraForward(), (-offset).normalized(), 1e-4f);
}

TEST_F(CameraControllerTest, WithNoLivingPlayerTheGameplayCameraStaysPut) {
    CameraController& camera = Compose();
    camera.ChangeCameraState(CameraStates::Gameplay);  // no battle, no player
    RunFrames(10);
    EXPECT_EQ(CameraPosition(), Vector3::zero());

    // The battle starts after the switch and no second switch follows, so the active state has to
    // find a player who arrives later.
    StartBattle(2);
    RunFrames(10);
    const Vector3 following = CameraPosition();
    EXPECT_NE(following, Vector3::zero());
    Kill(player);
    RunFrames(10);
    // The comparison is exact: without a living player the camera keeps its last position and does
    // not ease on towards the last target.
    EXPECT_EQ(CameraPosition(), following);
}

TEST_F(CameraControllerTest, TheEndCameraFollowsThePlayerElseTheFirstLivingOpponentElseNobody) {
    struct Case {
        const char* name;
        bool playerDies, enemyADies, enemyBDies;
        int target;  // 0 player, 1 enemy A, 2 enemy B, -1 none
    };
    for (const Case& c : {Case{"player alive", false, true, false, 0},
                          Case{"player dead, A dead", true, true, false, 2},
                          Case{"player dead, B dead", true, false, true, 1},
                          Case{"nobody alive", true, true, true, -1}}) {
        SCOPED_TRACE(c.name);
        // Only the flags are set and no death event is raised, so the choice of target rests on
        // who is alive at the moment of the switch.
        player.live->alive = !c.playerDies;
        enemyA.live->alive = !c.enemyADies;
        enemyB.live->alive = !c.enemyBDies;
        CameraController& camera = Compose();
        battle.AuthorizePlayer(*player.Entity());
        // The order of this list decides who comes first among the opponents. In the second case A
        // is dead, so the search passes over it and takes B.
        battle.SetOtherFighters({enemyA.Entity(), enemyB.Entity()});
        // The camera starts from a known place away from the origin, so the last case can tell
        // staying put from a reset to zero.
        Camera().transform()->SetPosition({0, 20, 0});
        camera.ChangeCameraState(CameraStates::CompleteBattle);
        auto* state = dynamic_cast<CameraStateCompleteBattle*>(camera.CameraState());
        ASSERT_NE(state, nullptr);
        StubFighter* fighters[] = {&player, &enemyA, &enemyB};
        engine::Transform* expected =
            c.target < 0 ? nullptr : fighters[c.target]->body->transform();
        EXPECT_EQ(state->CameraTarget(), expected);
        RunFrames(300);
        if (expected)
            ExpectNear(
                CameraPosition(),
                expected->position() + settings->cameraStateCompleteBattleSettings.cameraOffset,
                1e-2f);
        else
            EXPECT_EQ(CameraPosition(), (Vector3{0, 20, 0}));
        // Each case composes its own container, so this one is let go before the next round builds
        // another.
        container.reset();
        kernel.reset();
    }
}

TEST_F(CameraControllerTest, TheSlowMotionCameraFollowsTheThrownFighterOnlyWhenOneIsHeld) {
    CameraController& camera = Compose();
    StartBattle();
    CarriedFighterItem carried;
    carried.fighter = enemyA.Entity();
    pickUp->held = &carried;
    camera.ChangeCameraState(CameraStates::SlowMo);
    auto* state = dynamic_cast<CameraStateSlowMoEffect*>(camera.CameraState());
    ASSERT_NE(state, nullptr);
    // The target is the body of the fighter inside the held item, found through the player's
    // pick-up component, and not the player.
    EXPECT_EQ(state->CameraTarget(), enemyA.body->transform());
    enemyA.body->SetVelocity({0, 0, 5});
    RunFrames(100);
    const Vector3 offset = settings->cameraStateSlowMoEffectSettings.cameraOffset;
    // Two seconds of flight at 5 m/s; the camera eases after it.
    EXPECT_GT(enemyA.body->transform()->position().z, 12.0f);
    EXPECT_NEAR(CameraPosition().y, offset.y, 0.05f);
    // A camera that had stayed with the fighter's starting place would stand at z = 4 plus the
    // offset, so being beyond that proves it follows the flight.
    EXPECT_GT(CameraPosition().z, 4.0f + offset.z);

    PlainItem bat;
    pickUp->held = &bat;
    const Vector3 before = CameraPosition();
    camera.ChangeCameraState(CameraStates::SlowMo);
    // An item that carries no fighter gives no target, and the camera then stays exactly where the
    // previous shot left it.
    EXPECT_EQ(dynamic_cast<CameraStateSlowMoEffect*>(camera.CameraState())->CameraTarget(),
              nullptr);
    RunFrames(20);
    EXPECT_EQ(CameraPosition(), before);
}

TEST_F(CameraControllerTest, AnUnknownStateIsReportedAndLeavesNoStateUntilTheNextSwitch) {
    CameraController& camera = Compose();
    camera.ChangeCameraState(static_cast<CameraStates>(7));
    EXPECT_EQ(camera.CameraState(), nullptr);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{"Not found state 7"});
    // Frames pass while there is no state, so the controller's update has to cope with a null
    // state.
    RunFrames(3);
    camera.ChangeCameraState(CameraStates::Gameplay);
    EXPECT_NE(camera.CameraState(), nullptr);
}

}  // namespace
}  // namespace Brawnex::test
