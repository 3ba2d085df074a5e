// A battle from the countdown to its end, headless, with the shipped
// windows, camera settings and fighter template: three fighters on a floor,
// authorised with the battle service directly (the arena's spawner's job),
// the countdown holding the battle while the camera already follows the
// player, a carried opponent thrown in slow motion, and the end camera on
// the winner.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/di/Kernel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Resources.h"
#include "fighters/installers/GameSettingsInstaller.h"
#include "services/battle/BattleDataInstaller.h"
#include "services/battle/BattleTypes.h"
#include "ui/framework/CanvasServiceScriptableInstaller.h"
#include "fighters/FighterTypes.h"
#include "services/battle/BattleContext.h"
#include "services/battle/BattleService.h"
#include "services/battle/IBattlePreprocessor.h"
#include "services/time/GameTimeService.h"
#include "services/time/GameTimeServiceInstaller.h"
#include "tests/support/fighters/FakeHeldItems.h"
#include "tests/support/fighters/TemplateFighter.h"
#include "tests/ui/framework/FrameworkTestSupport.h"
#include "ui/framework/GameCanvasWindowElementController.h"
#include "ui/framework/windows/GameCanvasWindow.h"
#include "ui/framework/windows/StartBattleTimerCanvasWindow.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraInstaller.h"
#include "world/camera/CameraSettingsInstaller.h"
#include "world/camera/CameraStateCompleteBattle.h"
#include "world/camera/CameraStateGameplay.h"
#include "world/camera/CameraStateSlowMoEffect.h"
#include "world/camera/CameraTypes.h"
#include "world/items/WorldItemsTypes.h"

namespace Brawnex::UI::test {
namespace {

using Characters::CharacterType;
using Characters::test::FakeLive;
using Characters::test::HoldingPickUp;
using Characters::test::TemplateFighter;
using engine::Vector3;

/// The arena's spawner as the battle sees it: a step of the battle's start.
class Spawner final : public IBattlePreprocessor {};

/// A fighter of the template with a live component the test can end.
struct Fighter {
    std::shared_ptr<FakeLive> live = std::make_shared<FakeLive>();
    std::unique_ptr<TemplateFighter> body;

    Fighter(const Vector3& at, CharacterType type,
            std::shared_ptr<Characters::ICharacterPickUpComponent> pickUp = nullptr) {
        body = std::make_unique<TemplateFighter>(
            at, [&](engine::DiContainer& c, Characters::CharacterControl&) {
                c.Rebind<CharacterType>().FromInstance(type);
                c.Rebind<Characters::ICharacterLiveComponent>().FromInstance(live);
                if (pickUp) c.Rebind<Characters::ICharacterPickUpComponent>().FromInstance(pickUp);
            });
    }
    Characters::ICharacterEntity& Entity() const { return *body->control; }
    Vector3 Position() const { return body->Hips()->position(); }
    void Die() {
        live->alive = false;
        live->onDeath.Invoke(Entity());
    }
};

class HeadlessBattleTest : public FrameworkFixture {
protected:
    void SetUp() override {
        Characters::RegisterFighterTypes();
        // The template carries its body as an arena item.
        Items::RegisterWorldItemsTypes();
        RegisterCameraTypes();
        RegisterBattleTypes();
        settings->canvasWindows = {Template("UI/StartBattleTimerCanvasWindow"),
                                   Template("UI/GameCanvasWindow")};
        settings->transitionWindow = MakeTransitionTemplate();

        container = std::make_shared<engine::DiContainer>();
        container->Bind<CanvasWindowsSettings>().FromInstance(settings);
        container->Bind<IBattleService>().FromInstance(battle);
        container->Bind<Audio::IUiSoundManager<Audio::SoundType>>().FromInstance(
            std::make_shared<JournalSounds>());
        cameraSettings = engine::Assets::Load<CameraSettingsInstaller>("CameraSettingsInstaller");
        container->InstallInstance(*cameraSettings);
        // The HUD's templates and pool sizes, as the game scene carries them.
        gameSettings = engine::Assets::Load<Characters::GameSettingsInstaller>("GameSettingsInstaller");
        container->InstallInstance(*gameSettings);
        battleData = engine::Assets::Load<BattleDataInstaller>("BattleDataInstaller");
        container->InstallInstance(*battleData);
        canvasSettings =
            engine::Assets::Load<CanvasServiceScriptableInstaller>("CanvasServiceScriptableInstaller");
        container->Bind<TextMessageIndicatorParameters>().FromInstance(
            std::shared_ptr<TextMessageIndicatorParameters>(
                canvasSettings, &canvasSettings->textMessageIndicatorParameters));
        engine::GameObject* installers = engine::GameObject::Create("Installers");
        container->InstallInstance(*installers->AddComponent<CanvasServiceInstaller>());
        container->InstallInstance(*installers->AddComponent<CameraInstaller>());
        container->InstallInstance(*installers->AddComponent<Services::GameTimeServiceInstaller>());
        kernel = std::make_unique<engine::Kernel>(container);
        kernel->Build();
        canvas = container->Resolve<CanvasService>().get();
        camera = container->Resolve<CameraController>().get();
        gameTime = container->Resolve<Services::IGameTimeService>().get();

        auto* floor = engine::GameObject::Create("Floor")->AddComponent<engine::BoxCollider>();
        floor->SetCenter({0, -0.05f, 0});
        floor->SetSize({40, 0.1f, 40});
        battle->OnBattlePrepare().Subscribe(
            [this](IBattleContext&) { battle->RequestPreprocessorExecution(spawner); });
        playerFighter = std::make_unique<Fighter>(Vector3{0, 0, 0}, CharacterType::Player, pickUp);
        enemyFighterA = std::make_unique<Fighter>(Vector3{3, 0, 3}, CharacterType::PlayerAI);
        enemyFighterB = std::make_unique<Fighter>(Vector3{-3, 0, 4}, CharacterType::PlayerAI);
        player = playerFighter.get();
        enemyA = enemyFighterA.get();
        enemyB = enemyFighterB.get();
    }
    static CanvasWindow* Template(const std::string& name) {
        engine::GameObject* prefab = engine::Resources::Load<engine::GameObject>(name);
        return prefab ? prefab->GetComponent<CanvasWindow>() : nullptr;
    }

    /// What the match search does when the players are found: the battle
    /// begins paused, the camera goes to the battle and the countdown shows.
    void StartMatch() {
        battle->BeginBattle(std::make_shared<BattleContext>());
        battle->PauseBattle(BattlePauseReason::LoadingFighters);
        camera->ChangeCameraState(CameraStates::Gameplay);
        canvas->ShowWindow<StartBattleTimerCanvasWindow>(false);
        // The spawner's fighters.
        for (Fighter* f : {player, enemyA, enemyB}) battle->AuthorizePlayer(f->Entity());
        battle->CompletePreprocessor(spawner);
    }

    engine::Camera& Camera() const { return *camera->Camera(); }
    /// The camera's way to its point behind `target` (metres).
    float CameraLag(const Fighter& target, const Vector3& offset) const {
        return (Camera().transform()->position() - (target.Position() + offset)).magnitude();
    }

    std::shared_ptr<BattleService> battle =
        std::make_shared<BattleService>(std::vector<std::shared_ptr<IBattleController>>{}, nullptr);
    Spawner spawner;
    std::shared_ptr<CameraSettingsInstaller> cameraSettings;
    std::shared_ptr<Characters::GameSettingsInstaller> gameSettings;
    std::shared_ptr<BattleDataInstaller> battleData;
    std::shared_ptr<CanvasServiceScriptableInstaller> canvasSettings;
    std::unique_ptr<engine::Kernel> kernel;
    CanvasService* canvas = nullptr;
    CameraController* camera = nullptr;
    Services::IGameTimeService* gameTime = nullptr;
    std::shared_ptr<HoldingPickUp> pickUp = std::make_shared<HoldingPickUp>();
    // Made once the fighter's types are registered.
    std::unique_ptr<Fighter> playerFighter, enemyFighterA, enemyFighterB;
    Fighter* player = nullptr;
    Fighter* enemyA = nullptr;
    Fighter* enemyB = nullptr;
};

TEST_F(HeadlessBattleTest,
       TheBattleStartsWithTheCountdownFollowsThePlayerThrowsInSlowMotionAndEndsOnTheWinner) {
    RunFrames(1);
    ASSERT_NE(dynamic_cast<CameraStateMainScreen*>(camera->CameraState()), nullptr);

    StartMatch();
    auto* countdown = canvas->GetWindow<StartBattleTimerCanvasWindow>();
    auto* hud = canvas->GetWindow<GameCanvasWindow>();
    ASSERT_TRUE(battle->IsBattle());
    EXPECT_TRUE(battle->IsBattlePaused());
    EXPECT_FALSE(hud->gameObject()->activeSelf());

    // The countdown: the battle waits, the camera already settles behind the player.
    RunFrames(100);
    EXPECT_TRUE(battle->IsBattlePaused());
    const Vector3 gameplayOffset = cameraSettings->gameplaySettings.cameraOffset;
    EXPECT_LT(CameraLag(*player, gameplayOffset), 0.5f);
    RunFrames(100);
    EXPECT_FALSE(battle->IsBattlePaused());
    EXPECT_TRUE(hud->IsActive());
    EXPECT_FALSE(countdown->gameObject()->activeSelf());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"TimerStepSound", "TimerStepSound",
                                                   "TimerStepSound", "TimerCompleteSound"}));

    // The player walks; the camera keeps its look and follows.
    player->body->Walk({0, 0, 1.5f});
    const Vector3 look = Camera().transform()->forward();
    RunFrames(150);
    EXPECT_GT(player->Position().z, 3.0f);
    EXPECT_LT(CameraLag(*player, gameplayOffset), 1.0f);
    EXPECT_LT((Camera().transform()->forward() - look).magnitude(), 1e-3f);

    // Opponent A, knocked out and carried, is thrown: time slows and the
    // camera follows it on its flight, then returns to the player.
    Characters::test::CarriedFighterItem carried;
    carried.fighter = &enemyA->Entity();
    pickUp->held = &carried;
    for (auto* limb : enemyA->body->root->GetComponentsInChildren<engine::Rigidbody>())
        limb->SetVelocity({0, 4, 9});
    gameTime->PlaySlowMoEffect();
    pickUp->held = nullptr;
    auto* slowMo = dynamic_cast<CameraStateSlowMoEffect*>(camera->CameraState());
    ASSERT_NE(slowMo, nullptr);
    EXPECT_EQ(slowMo->CameraTarget(), enemyA->body->Hips());
    EXPECT_LT(engine::Time::timeScale(), 1.0f);
    const Vector3 slowMoOffset = cameraSettings->cameraStateSlowMoEffectSettings.cameraOffset;
    const float lagAtThrow = CameraLag(*enemyA, slowMoOffset);
    RunFrames(10);
    EXPECT_LT(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(camera->CameraState(), slowMo);
    EXPECT_LT(CameraLag(*enemyA, slowMoOffset), lagAtThrow);
    RunFrames(200);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_NE(dynamic_cast<CameraStateGameplay*>(camera->CameraState()), nullptr);

    // The last two opponents fall: the battle ends a second later on the winner.
    enemyA->Die();
    RunFrames(25);
    enemyB->Die();
    RunFrames(50);
    ASSERT_FALSE(battle->IsBattle());
    auto* end = dynamic_cast<CameraStateCompleteBattle*>(camera->CameraState());
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->CameraTarget(), player->body->Hips());
    RunFrames(60);
    EXPECT_FLOAT_EQ(Camera().fieldOfView(), 30.0f);
    EXPECT_FALSE(container->Resolve<GameCanvasWindowElementController>()->IsEndBattlePending());
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Brawnex::UI::test
