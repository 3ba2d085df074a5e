// The game time's slow motion with the game's camera controller: the
// player's fighter holds a carried fighter (or a plain item) and throws it;
// time slows, holds, returns, or ends early on an impact; the camera's states
// on the way (the slow-motion camera on the thrown fighter), after a won or
// lost battle; and time never stays slowed.

#include "services/time/GameTimeService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Kernel.h"
#include "engine/tween/Tween.h"
#include "services/battle/BattleContext.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/FakeHeldItems.h"
#include "tests/support/fighters/StubFighter.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraInstaller.h"
#include "world/camera/CameraSettingsInstaller.h"
#include "world/camera/CameraStateCompleteBattle.h"
#include "world/camera/CameraStateGameplay.h"
#include "world/camera/CameraStateMainScreen.h"
#include "world/camera/CameraStateSlowMoEffect.h"

namespace Brawnex::Services::test {
namespace {

using Characters::ICharacterEntity;
using Characters::test::CarriedFighterItem;
using Characters::test::HoldingPickUp;
using Characters::test::PlainItem;
using Characters::test::StubFighter;

/// The camera controller the service drives, recording every switch it asks for.
struct RecordingCamera : ICameraController {
    // The switch is recorded first and then passed on, so tests can compare the requests with the
    // state the real controller ends up in. Without a controller it is only recorded.
    void ChangeCameraState(CameraStates state) override {
        states.push_back(state);
        if (controller) controller->ChangeCameraState(state);
    }
    std::vector<CameraStates> states;
    ICameraController* controller = nullptr;
};

// The player is a plain pointer that a test can set to null to play a battle without one.
struct PlayerBattle : Characters::test::NullBattleService {
    ICharacterEntity* PlayerFighter() const override { return player; }
    ICharacterEntity* player = nullptr;
};

class GameTimeServiceTest : public engine::test::EngineFixture {
protected:
    GameTimeServiceTest() {
        RegisterGameTypes();
        // The service judges an impact by lost speed, so the fighter needs a known one: the tests
        // below count down from 10.
        thrown.body->SetVelocity({0, 0, 10});
        carried.fighter = thrown.Entity();
        battle.player = player.Entity();
        // A quarter of normal speed, held for 0.3 s and then brought back over 0.2 s. The hold
        // runs in game time, so at 0.02 * 0.25 = 0.005 s per frame it lasts 60 frames.
        options.startSlowMoValue = 0.25f;
        options.slowMoEffectDuration = 0.3f;
        options.returnTimeSlowMoDuration = 0.2f;
        ComposeCamera();
        Make();
    }

    /// The game's camera, from its installers and the shipped settings, on
    /// the battle camera.
    void ComposeCamera() {
        cameraContainer = std::make_shared<engine::DiContainer>();
        // The battle is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing; the default one would delete an object that was never allocated on its own.
        cameraContainer->Bind<IBattleService>().FromInstance(
            std::shared_ptr<IBattleService>(&battle, [](IBattleService*) {}));
        cameraContainer->InstallInstance(
            *engine::Assets::Load<CameraSettingsInstaller>("CameraSettingsInstaller"));
        cameraContainer->InstallInstance(
            *engine::GameObject::Create("Installers")->AddComponent<CameraInstaller>());
        kernel = std::make_unique<engine::Kernel>(cameraContainer);
        kernel->Build();
        // The raw pointer does not keep the controller alive. The container held by the fixture
        // has to, so it must not be reset while a test runs.
        cameraController = cameraContainer->Resolve<CameraController>().get();
        // Called on the controller itself, before the recording camera is connected, so the list
        // of recorded switches is still empty when a test begins.
        cameraController->ChangeCameraState(CameraStates::Gameplay);
        camera.controller = cameraController;
    }
    /// The kind of the camera's active state.
    std::optional<CameraStates> ActiveCamera() const {
        // A missing state fails each cast like an unknown one, and both give an empty result.
        const MainCameraState* state = cameraController->CameraState();
        if (dynamic_cast<const CameraStateGameplay*>(state)) return CameraStates::Gameplay;
        if (dynamic_cast<const CameraStateCompleteBattle*>(state))
            return CameraStates::CompleteBattle;
        if (dynamic_cast<const CameraStateSlowMoEffect*>(state)) return CameraStates::SlowMo;
        if (dynamic_cast<const CameraStateMainScreen*>(state)) return CameraStates::MenuScreens;
        return std::nullopt;
    }
    /// The body the slow-motion camera follows; null on any other camera.
    engine::Transform* SlowMotionTarget() const {
        auto* state = dynamic_cast<CameraStateSlowMoEffect*>(cameraController->CameraState());
        return state ? state->CameraTarget() : nullptr;
    }

    void Make() {
        // The assignment destroys the previous service before the new one is constructed with its
        // options. A test that changes the options calls this again so that they take effect.
        service = std::make_unique<GameTimeService>();
        service->Construct(options, camera, battle);
    }

    void Throw(IPickableItemController& item) {
        // The item must be in the player's hand before the effect is asked for, because the
        // service is not told what is thrown and looks it up through the player.
        pickUp->held = &item;
        service->PlaySlowMoEffect();
    }

    void End(BattleResult result) {
        // The event is raised straight on the battle, so only its listeners react and no battle
        // has to be played.
        BattleContext context;
        battle.OnBattleEnd().Invoke(context, result, BattleEndReason::None);
    }

    using S = CameraStates;
    // Declared before the player, whose set-up binds it: members are initialised in order of
    // declaration, and the binding needs the finished pointer.
    std::shared_ptr<HoldingPickUp> pickUp = std::make_shared<HoldingPickUp>();
    StubFighter player{"Player",
                       {},
                       Characters::CharacterType::Player,
                       [this](engine::DiContainer& c, StubFighter&) {
                           // Replaces the stub's own component, which lets a test decide what the
                           // player holds.
                           c.Rebind<Characters::ICharacterPickUpComponent>().FromInstance(pickUp);
                       }};
    StubFighter thrown{"Thrown", {0, 0, 2}};
    CarriedFighterItem carried;
    PlainItem bat;
    PlayerBattle battle;
    std::shared_ptr<engine::DiContainer> cameraContainer;
    std::unique_ptr<engine::Kernel> kernel;
    CameraController* cameraController = nullptr;
    RecordingCamera camera;
    GameTimeService::Options options;
    // Declared last and therefore destroyed first, while the camera and the battle it was given
    // still exist.
    std::unique_ptr<GameTimeService> service;
};

TEST_F(GameTimeServiceTest, AThrownFighterSlowsTimeWhichHoldsThenReturns) {
    const engine::Vector3 cameraBefore = cameraController->Camera()->transform()->position();
    Throw(carried);
    EXPECT_EQ(camera.states, std::vector{S::SlowMo});
    EXPECT_EQ(SlowMotionTarget(), thrown.body->transform());
    EXPECT_FLOAT_EQ(service->TimeScale(), 0.25f);
    RunFrames(5);  // the camera sets off after the flight, slowly
    const engine::Vector3 cameraMoved = cameraController->Camera()->transform()->position();
    EXPECT_GT(cameraMoved.y, cameraBefore.y);
    // The upper limit rules out a camera that jumps straight to the thrown fighter.
    EXPECT_LT(cameraMoved.y, cameraBefore.y + 1.0f);

    // With the five frames before, 55 frames have passed. That is 1.1 s of real time but only 55 *
    // 0.005 = 0.275 s of game time, just short of the 0.3 s hold.
    RunFrames(50);  // 0.25 s of game time: still holding
    EXPECT_FLOAT_EQ(service->TimeScale(), 0.25f);
    // Both start at the far end of the range, so the first frame replaces them. The limit of 40
    // frames makes a return that never finishes fail the test instead of hanging it.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 40 && service->IsEffectPlaying(); ++i) {
        RunFrames(1);
        lowest = std::min(lowest, engine::Time::timeScale());
        highest = std::max(highest, engine::Time::timeScale());
    }
    EXPECT_LT(lowest, 1);  // the return runs through values in between
    EXPECT_GT(highest, 0.25f);
    EXPECT_FALSE(service->IsEffectPlaying());
    EXPECT_FLOAT_EQ(service->TimeScale(), 1);
    // The inner parentheses are needed because the macro would otherwise split its arguments at
    // the comma between the braces.
    EXPECT_EQ(camera.states, (std::vector{S::SlowMo, S::Gameplay}));
    EXPECT_EQ(ActiveCamera(), S::Gameplay);
}

TEST_F(GameTimeServiceTest, AnImpactEndsItAtOnce) {
    Throw(carried);
    // A few frames at the steady speed of 10 come first, so the service has an earlier speed to
    // compare with.
    RunFrames(3);
    EXPECT_TRUE(service->IsEffectPlaying());
    // From 10 to 7.9 is a loss of 21 percent, just over the limit of a fifth.
    thrown.body->SetVelocity({0, 0, 7.9f});  // more than a fifth of its speed lost: a wall
    RunFrames(1);
    EXPECT_FALSE(service->IsEffectPlaying());
    EXPECT_FLOAT_EQ(service->TimeScale(), 1);
    EXPECT_EQ(camera.states, (std::vector{S::SlowMo, S::Gameplay}));
}

TEST_F(GameTimeServiceTest, AGentleSlowDownDoesNotEndIt) {
    Throw(carried);
    // The losses are 10, 11 and 12.5 percent of the speed one update earlier. Measured against the
    // first speed the last one would be 30 percent and end the effect, so the comparison must move
    // along with the fighter.
    for (float speed : {9.0f, 8.0f, 7.0f}) {  // under a fifth per update
        thrown.body->SetVelocity({0, 0, speed});
        RunFrames(1);
    }
    EXPECT_TRUE(service->IsEffectPlaying());
}

TEST_F(GameTimeServiceTest, ThrowingAnythingElseLeavesTimeAndTheCameraAlone) {
    Throw(bat);
    EXPECT_FALSE(service->IsEffectPlaying());
    EXPECT_FLOAT_EQ(service->TimeScale(), 1);
    EXPECT_TRUE(camera.states.empty());

    // Empty hands come first, then no player at all. The camera may not even be told to stay in
    // gameplay, hence the empty list.
    pickUp->held = nullptr;
    service->PlaySlowMoEffect();
    battle.player = nullptr;
    service->PlaySlowMoEffect();
    EXPECT_TRUE(camera.states.empty());
    EXPECT_FLOAT_EQ(service->TimeScale(), 1);
}

TEST_F(GameTimeServiceTest, AStartValueOfZeroIsRefusedRatherThanFreezingTime) {
    // The hold is counted in game time, so at a scale of 0 it would never run out. The service
    // logs an error and leaves time and camera as they were.
    options.startSlowMoValue = 0;
    Make();
    Throw(carried);
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "Slow motion start value 0 must be above 0!"));
    EXPECT_FLOAT_EQ(service->TimeScale(), 1);
    EXPECT_TRUE(camera.states.empty());
}

TEST_F(GameTimeServiceTest, TheCameraEndsOnTheBattlesOutcome) {
    struct Case {
        const char* name;
        std::vector<BattleResult> ends;
        bool prepareAfter;
        CameraStates last;
    };
    // A victory is remembered until the next battle is prepared, and a later defeat does not
    // replace it. A defeat alone leaves the gameplay camera in place.
    const Case cases[] = {
        {"DuringTheBattle", {}, false, S::Gameplay},
        {"AfterAVictory", {BattleResult::Victory}, false, S::CompleteBattle},
        {"AfterADefeat", {BattleResult::Defeat}, false, S::Gameplay},
        {"AVictoryThenADefeat",
         {BattleResult::Victory, BattleResult::Defeat},
         false,
         S::CompleteBattle},
        {"ANewBattleAfterAVictory", {BattleResult::Victory}, true, S::Gameplay},
    };
    for (const Case& c : cases) {
        // A new service per case keeps the outcome of one case from reaching the next.
        Make();
        camera.states.clear();
        for (BattleResult result : c.ends) End(result);
        if (c.prepareAfter) {
            BattleContext context;
            battle.OnBattlePrepare().Invoke(context);
        }
        Throw(carried);
        // The hold takes 60 of these frames, which leaves ample time for the return.
        RunFrames(200);
        EXPECT_EQ(camera.states, (std::vector{S::SlowMo, c.last})) << c.name;
        EXPECT_EQ(ActiveCamera(), c.last) << c.name;
        EXPECT_FLOAT_EQ(service->TimeScale(), 1) << c.name;
    }
}

TEST_F(GameTimeServiceTest, ASecondThrowEndsTheFirstAndStartsAgain) {
    Throw(carried);
    // The hold ends after 60 frames, so this is about ten frames into the return and the scale has
    // begun to rise.
    RunFrames(70);  // into the return phase
    EXPECT_GT(service->TimeScale(), 0.25f);
    Throw(carried);
    // The first effect is closed properly, with its switch to gameplay, before the second one
    // begins.
    EXPECT_EQ(camera.states, (std::vector{S::SlowMo, S::Gameplay, S::SlowMo}));
    EXPECT_FLOAT_EQ(service->TimeScale(), 0.25f);
    RunFrames(50);
    EXPECT_FLOAT_EQ(service->TimeScale(), 0.25f);  // a full hold again
}

TEST_F(GameTimeServiceTest, SettingTheTimeScaleEndsTheEffect) {
    Throw(carried);
    // Setting the scale must win over the running effect: the camera goes back and the return does
    // not overwrite the 0.5 with 1.
    service->SetTimeScale(0.5f);
    EXPECT_FALSE(service->IsEffectPlaying());
    EXPECT_FLOAT_EQ(service->TimeScale(), 0.5f);
    EXPECT_EQ(camera.states, (std::vector{S::SlowMo, S::Gameplay}));
    service->SetTimeScaleValue(0.75f);  // the plain setter
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.75f);
}

TEST_F(GameTimeServiceTest, TimeNeverStaysSlowed) {
    // The thrown fighter is destroyed in flight.
    Throw(carried);
    engine::Object::Destroy(thrown.root);
    // Leaves time for the object to go and for the service to notice it on an update.
    RunFrames(2);
    EXPECT_FALSE(service->IsEffectPlaying());
    EXPECT_FLOAT_EQ(service->TimeScale(), 1);

    // Every tween is killed from outside.
    StubFighter another("Another", {0, 0, 3});
    another.body->SetVelocity({0, 0, 10});
    carried.fighter = another.Entity();
    Throw(carried);
    engine::Tween::KillAll();
    // No frame runs after the tweens are killed, so the kill itself has to restore time and
    // camera; without tweens nothing else would bring the scale back.
    EXPECT_FLOAT_EQ(service->TimeScale(), 1);
    EXPECT_EQ(camera.states.back(), S::Gameplay);

    // The service goes while its effect runs.
    Throw(carried);
    service.reset();
    // Read from the engine because the service no longer exists.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace Brawnex::Services::test
