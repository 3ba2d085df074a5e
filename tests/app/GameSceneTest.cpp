// The game as it starts: the bootstrap, then the shipped game scene, whose
// context composes every service from the shipped data and whose entry point
// opens the main menu half a second later unless a window shows by then.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <unistd.h>

#include "ads/sdk/DesktopAdMediationSdk.h"
#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "app/GameStart.h"
#include "app/HeadlessPlayer.h"
#include "app/MatchAutopilot.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/SceneManager.h"
#include "fighters/CharacterControl.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "library/tutorial/TutorialController.h"
#include "services/battle/BattleContextCreatorController.h"
#include "services/battle/BattleDataInstaller.h"
#include "services/battle/IBattleContext.h"
#include "services/battle/IBattleService.h"
#include "services/battle/IStatisticsService.h"
#include "services/battle/MatchRewardScoreInfoInstaller.h"
#include "services/battle/StatisticsData.h"
#include "services/economy/ICurrencyService.h"
#include "services/save/PreferenceManager.h"
#include "services/wardrobe/AdRewardSkinData.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/framework/windows/GameCanvasWindow.h"
#include "ui/screens/results/CompleteBattleCanvasElement.h"
#include "ui/screens/results/DefeatCompleteBattleCanvasElementController.h"
#include "ui/screens/results/VictoryCompleteBattleCanvasElementController.h"
#include "ui/screens/windows/DefeatCanvasWindow.h"
#include "ui/screens/windows/LeagueCanvasWindow.h"
#include "ui/screens/windows/WaitingForPlayersCanvasWindow.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"
#include "ui/screens/windows/TutorialCanvasWindow.h"
#include "ui/screens/results/BattleResultInfoPanel.h"
#include "ui/screens/windows/VictoryCanvasWindow.h"
#include "ui/screens/windows/VictoryTutorialCanvasWindow.h"
#include "world/traps/KillTrap.h"
#include "world/traps/TrapsManager.h"
#include "world/traps/TrapsManagerInstaller.h"
#include "tests/support/GameErrors.h"

namespace Brawnex::App {
namespace {

namespace fs = std::filesystem;

class GameSceneTest : public engine::test::EngineFixture {
protected:
    // The entry point waits 0.5 s; 40 frames of 0.02 s are past it.
    static constexpr int kPastTheMenuDelay = 40;
    // The countdown's 3.4 s.
    static constexpr int kCountdownFrames = 180;
    // An overlay transition has covered, swapped and uncovered the windows.
    static constexpr float kOverlaySeconds = 2.0f;

    GameSceneTest() : savedRoot_(engine::DataPath::Root()) {
        engine::PlayerPrefs::UseStore(nullptr);
        engine::DataPath::SetRoot(engine::test::DataDir());
        Bootstrap();
    }
    ~GameSceneTest() override {
        engine::PlayerPrefs::UseStore(nullptr);
        engine::DataPath::SetRoot(savedRoot_);
    }

    engine::DiContainer& Game() {
        return *engine::SceneContext::FindByName(kGameScene)->Container();
    }
    UI::ICanvasService& Canvas() { return *Game().Resolve<UI::ICanvasService>(); }
    bool MenuShown() {
        auto* menu = Canvas().GetWindow<UI::MainMenuCanvasWindow>();
        return menu && Canvas().ActiveWindow() == menu && menu->gameObject()->activeSelf();
    }

    /// A returning player: the first-run tutorial battle was played.
    static void FightTutorialDone() {
        engine::PlayerPrefs::SetInt(std::string(kTutorialKey) + "StandartFightTutorial", 1);
    }

    static constexpr const char* kTutorialKey = Module::General::TutorialBehavior::PREFS_KEY;
    fs::path savedRoot_;
};

// Headless has no touch input: the player's fighter fights under the match
// autopilot. The computer fighters knock the tutorial bots out but do not yet
// land their throws into the pit, so the test lets the pit's kill trap take
// each bot once the autopilot has knocked one out; from there the battle's own
// end rule, the tutorial's stages and the result window run as in play.
TEST_F(GameSceneTest, AFirstRunPlaysTheTutorialBattleThenTheLeagueTutorialsFingersLeadToTheSecondBattle) {
    ASSERT_TRUE(LoadGameScene());
    MatchAutopilot::Install(Game());
    auto battle = Game().Resolve<IBattleService>();
    std::vector<BattleResult> ends;
    battle->OnBattleEnd().Subscribe(
        [&](IBattleContext&, BattleResult result, BattleEndReason) { ends.push_back(result); });
    RunFrames(3);
    ASSERT_NE(battle->BattleContext(), nullptr)
        << "the tutorial battle begins once the canvas is ready";
    EXPECT_EQ(battle->BattleContext()->LocationType(), LocationTypes::TutorialRoom);
    auto* tutorials = Module::General::TutorialController::Instance();
    ASSERT_NE(tutorials->ActiveTutorial(), nullptr);
    EXPECT_EQ(tutorials->ActiveTutorial()->ID(), "StandartFightTutorial");
    RunFrames(kPastTheMenuDelay);
    EXPECT_FALSE(MenuShown()) << "the countdown keeps the menu closed";
    EXPECT_TRUE(battle->IsBattle()) << "the arena's spawner made the fighters";
    EXPECT_TRUE(battle->IsBattlePaused()) << "the countdown holds the battle";
    RunFrames(kCountdownFrames);
    EXPECT_FALSE(battle->IsBattlePaused());
    ASSERT_NE(battle->PlayerFighter(), nullptr);
    ASSERT_EQ(battle->OtherFighters().size(), 2u) << "the weak and the strong tutorial bot";

    // The autopilot walks to a bot and punches it out.
    auto knockedOut = [&] {
        for (const auto& bot : battle->OtherFighters())
            if (bot && bot->CharacterLiveComponent()->Health() <= 0) return true;
        return false;
    };
    for (int i = 0; i < 3000 && !knockedOut(); ++i) RunFrames(1);
    ASSERT_TRUE(knockedOut()) << "the player's fighter knocked a bot out within 60 s";
    auto* pit = engine::Object::FindObjectOfType<Traps::KillTrap>();
    ASSERT_NE(pit, nullptr);
    for (const auto& bot : battle->OtherFighters())
        pit->OnCharacterTrapIn(*dynamic_cast<Characters::CharacterControl*>(bot.get()));

    // One second later the battle service ends it; stage 3 completes the tutorial.
    Seconds(1.1f);
    ASSERT_EQ(ends, std::vector<BattleResult>{BattleResult::Victory});
    EXPECT_FALSE(battle->IsBattle());
    EXPECT_TRUE(engine::PlayerPrefs::GetInt(std::string(kTutorialKey) + "StandartFightTutorial"));
    EXPECT_EQ(tutorials->ActiveTutorial(), nullptr);

    // The tutorial victory window, not the ordinary one, opens a second later.
    auto* victory = Canvas().GetWindow<UI::VictoryTutorialCanvasWindow>();
    Seconds(1.1f);
    EXPECT_EQ(Canvas().ActiveWindow(), victory);
    EXPECT_FALSE(Canvas().GetWindow<UI::VictoryCanvasWindow>()->gameObject()->activeSelf());
    EXPECT_EQ(victory->rewardText->text(), "+300 gems");
    Seconds(2.0f);
    ASSERT_TRUE(victory->CanClick()) << "its show has completed";
    auto currency = Game().Resolve<Currency::ICurrencyService>();
    const float gems = currency->GetCurrencyValue(Currency::CurrencyType::Gems);
    victory->tapButton->onClick.Invoke();
    victory->tapButton->onClick.Invoke();
    Seconds(kOverlaySeconds);
    EXPECT_EQ(currency->GetCurrencyValue(Currency::CurrencyType::Gems), gems + 300)
        << "granted once";
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("TutorialRoom").isLoaded());
    EXPECT_TRUE(MenuShown());

    ASSERT_NE(tutorials->ActiveTutorial(), nullptr);
    EXPECT_EQ(tutorials->ActiveTutorial()->ID(), "LeagueTutorial");
    auto* hint = Canvas().GetWindow<UI::TutorialCanvasWindow>();
    EXPECT_TRUE(hint->IsOpened());
    EXPECT_EQ(hint->Message(), "Open the league to see your rank");
    EXPECT_EQ(hint->messageText->text(), "Open the league to see your rank");
    EXPECT_EQ(::engine::test::GameErrors(log()), std::vector<std::string>{});

    // The league tutorial's fingers, tapped as a player taps them, lead to
    // the second battle: into the league, back to the menu, the power
    // upgrade, then tap to start into the match search.
    auto tapFinger = [&] {
        ASSERT_TRUE(hint->IsOpened());
        hint->fingerButton->onClick.Invoke();
    };
    auto* league = Canvas().GetWindow<UI::LeagueCanvasWindow>();
    tapFinger();
    Seconds(kOverlaySeconds);
    EXPECT_EQ(Canvas().ActiveWindow(), league);
    EXPECT_TRUE(league->gameObject()->activeSelf());
    Seconds(1.0f);
    tapFinger();  // on the league window's return button
    Seconds(kOverlaySeconds);
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(league->gameObject()->activeSelf());
    Seconds(2.0f);
    tapFinger();  // the power upgrade
    EXPECT_TRUE(engine::PlayerPrefs::GetInt(std::string(kTutorialKey) + "LeagueTutorial"));
    Seconds(1.0f);
    tapFinger();  // tap to start
    Seconds(kOverlaySeconds);
    // The match search, then the second battle.
    EXPECT_TRUE(Canvas().GetWindow<UI::WaitingForPlayersCanvasWindow>()->gameObject()->activeSelf());
    EXPECT_FALSE(Canvas().GetWindow<UI::MainMenuCanvasWindow>()->gameObject()->activeSelf());
    EXPECT_FALSE(hint->IsOpened());
    for (int i = 0; i < 1500 && !battle->IsBattle(); ++i) RunFrames(1);
    EXPECT_TRUE(battle->IsBattle()) << "the second battle began";
    EXPECT_EQ(::engine::test::GameErrors(log()), std::vector<std::string>{});
}

// A battle of the match search ends: the result window of its outcome counts
// it in the statistics, opens a second later over the HUD, and its return
// (plain by the button, multiplied for one ticket) leaves the arena for the
// main menu.
TEST_F(GameSceneTest, AFinishedBattleOpensItsResultWindowWhoseButtonReturnsToTheMenu) {
    using Controller = UI::CompleteBattleCanvasElementController;
    // How the player leaves the window: a multiplied reward paid with a
    // ticket or with a rewarded ad, or the plain return button.
    enum class Leave { Ticket, Ad, Return };
    struct Case {
        BattleResult result;
        std::type_index window;
        StatisticsData statistics;
        std::shared_ptr<Controller> (*controller)(engine::DiContainer&);
        Leave leave;
    };
    const Case cases[] = {
        {BattleResult::Victory,
         typeid(UI::VictoryCanvasWindow),
         {1, 0, 1, 0},
         [](engine::DiContainer& c) -> std::shared_ptr<Controller> {
             return c.Resolve<UI::VictoryCompleteBattleCanvasElementController>();
         },
         Leave::Ticket},
        {BattleResult::Victory,
         typeid(UI::VictoryCanvasWindow),
         {1, 0, 1, 0},
         [](engine::DiContainer& c) -> std::shared_ptr<Controller> {
             return c.Resolve<UI::VictoryCompleteBattleCanvasElementController>();
         },
         Leave::Ad},
        {BattleResult::Defeat,
         typeid(UI::DefeatCanvasWindow),
         {0, 1, 0, 1},
         [](engine::DiContainer& c) -> std::shared_ptr<Controller> {
             return c.Resolve<UI::DefeatCompleteBattleCanvasElementController>();
         },
         Leave::Return},
    };
    FightTutorialDone();
    ASSERT_TRUE(LoadGameScene());
    RunFrames(kPastTheMenuDelay);
    ASSERT_TRUE(MenuShown());
    IBattleService& battle = *Game().Resolve<IBattleService>();
    auto statistics = Game().Resolve<IStatisticsService<StatisticsData>>();
    auto* creator = battle.GetBattleController<BattleContextCreatorController>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.result)) + " leave " + std::to_string(static_cast<int>(c.leave)));
        statistics->SetStatisticsData({});
        battle.BeginBattle(
            creator->GenerateBattleContext(0, LocationTypes::None, GameMode::DeathMatch));
        Canvas().ShowWindow<UI::GameCanvasWindow>(true);
        RunFrames(10);
        ASSERT_TRUE(battle.IsBattle());
        battle.EndBattle(c.result, BattleEndReason::None);
        EXPECT_EQ(statistics->StatisticsData(), c.statistics);
        Seconds(0.9f);
        EXPECT_NE(Canvas().ActiveWindow(), Canvas().GetWindow(c.window)) << "not before its delay";
        Seconds(0.2f);
        auto* window = Canvas().GetWindow(c.window);
        ASSERT_EQ(Canvas().ActiveWindow(), window);
        auto* part = window->GetCanvasWindowElement<UI::CompleteBattleCanvasElement>();
        ASSERT_NE(part, nullptr);
        // A multiplied reward takes a ticket; without one, a rewarded ad (the
        // desktop client's placeholder) pays it once it has played.
        auto currency = Game().Resolve<Currency::ICurrencyService>();
        const auto tickets = [&] {
            return currency->GetCurrencyValue(Currency::CurrencyType::Tickets);
        };
        switch (c.leave) {
            case Leave::Ticket:
                currency->SetCurrencyValue({{Currency::CurrencyType::Tickets, 2.0f}});
                c.controller(Game())->OnReturnToMainMenuButton({}, 3);
                c.controller(Game())->OnReturnToMainMenuButton({}, 3);  // a second tap
                EXPECT_EQ(tickets(), 1.0f);
                break;
            case Leave::Ad:
                currency->SetCurrencyValue({{Currency::CurrencyType::Tickets, 0.0f}});
                c.controller(Game())->OnReturnToMainMenuButton({}, 3);
                Seconds(Services::Ads::DesktopAdMediationSdk::kPlaceholderSeconds - 0.5f);
                EXPECT_EQ(Canvas().ActiveWindow(), window) << "the window stays while the ad plays";
                Seconds(1.0f);
                EXPECT_EQ(tickets(), 0.0f);
                break;
            case Leave::Return:
                currency->SetCurrencyValue({{Currency::CurrencyType::Tickets, 2.0f}});
                // The plain return plays an interstitial first and goes on when it closes.
                part->getRewardButton->onClick.Invoke();
                EXPECT_EQ(tickets(), 2.0f);
                Seconds(Services::Ads::DesktopAdMediationSdk::kPlaceholderSeconds - 0.5f);
                EXPECT_EQ(Canvas().ActiveWindow(), window) << "the window stays while the ad plays";
                Seconds(1.0f);
                break;
        }
        Seconds(kOverlaySeconds);
        EXPECT_TRUE(MenuShown());
        EXPECT_FALSE(window->gameObject()->activeSelf());
        EXPECT_FALSE(engine::SceneManager::GetSceneByName("Factory").isLoaded());
        // The next battle leaves the menu as tap to start does.
        Canvas().HideWindow<UI::MainMenuCanvasWindow>(true);
    }
    // The weapons' glows went with the weapons at the first battle's end; the
    // effects pool reports each as it makes it anew for the second battle.
    for (const std::string& error : ::engine::test::GameErrors(log()))
        EXPECT_EQ(error, "Particle will be destroyed earlier. Create new!");
}

// Headless, the result window is continued once it has shown, and only once.
TEST_F(GameSceneTest, AHeadlessPlayerContinuesAResultWindowOnceItHasShown) {
    FightTutorialDone();
    ASSERT_TRUE(LoadGameScene());
    HeadlessPlayer player(kGameScene);
    auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            RunFrames(1);
            player.Update();
        }
    };
    run(1.0f);
    ASSERT_TRUE(MenuShown());
    EXPECT_EQ(player.Continues(), 0) << "the menu is no result window";
    IBattleService& battle = *Game().Resolve<IBattleService>();
    auto* creator = battle.GetBattleController<BattleContextCreatorController>();
    battle.BeginBattle(
        creator->GenerateBattleContext(0, LocationTypes::None, GameMode::DeathMatch));
    Canvas().ShowWindow<UI::GameCanvasWindow>(true);
    run(0.2f);
    ASSERT_TRUE(battle.IsBattle());
    EXPECT_NE(dynamic_cast<Characters::IAiStateMachineBehaviour*>(
                  battle.PlayerFighter()->CharacterBaseLogicComponent()),
              nullptr)
        << "the player's fighter thinks with the autopilot's brain";
    battle.EndBattle(BattleResult::Defeat, BattleEndReason::None);
    // The window opens 1 s after the end; its x1 button appears 4 s into the show.
    run(1.0f + 3.5f);
    EXPECT_EQ(player.Continues(), 0) << "the x1 button is not there yet";
    run(1.0f + kOverlaySeconds);
    EXPECT_EQ(player.Continues(), 1);
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(Game().Resolve<IStatisticsService<StatisticsData>>()->StatisticsData().totalLoses, 1)
        << "the level completed once";
}

TEST_F(GameSceneTest, BootsToTheMainMenuOnceTheFightTutorialIsDoneAndSavesTheDefaults) {
    ASSERT_FALSE(engine::PlayerPrefs::HasKey(Services::PreferenceManager::KEYS_LIST_KEY));
    FightTutorialDone();
    ASSERT_TRUE(LoadGameScene());
    ASSERT_NE(engine::SceneContext::FindByName(kGameScene), nullptr);
    EXPECT_TRUE(engine::SceneContext::FindByName(kGameScene)->IsBuilt());

    RunFrames(10);
    EXPECT_EQ(Canvas().ActiveWindow(), nullptr) << "the menu waits for the entry point's delay";
    RunFrames(kPastTheMenuDelay - 10);
    EXPECT_TRUE(MenuShown());

    // Every service loaded its record and saved the default of a missing one.
    const std::string keys =
        engine::PlayerPrefs::GetString(Services::PreferenceManager::KEYS_LIST_KEY);
    for (const char* key :
         {"Currency_Coins", "Brawnex.StatisticsData", "Brawnex.Options.MusicOption",
          "Brawnex.Services.Wardrobe.WardrobeServiceSD", "Brawnex.Items.WeaponProgressSaveData"}) {
        EXPECT_NE(keys.find(key), std::string::npos) << key;
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(key)) << key;
    }
    // The settings records come from their shipped assets.
    EXPECT_GT(Game().Resolve<BattleDataInstaller::BattleOptions>()->MaxPlayersCount(), 0);
    EXPECT_GT(Game()
                  .Resolve<MatchRewardScoreInfoInstaller::MatchRewardsInfo>()
                  ->BattleRewardScoreInfos()
                  .Count(),
              0);
    EXPECT_FALSE(
        Game().Resolve<Services::Wardrobe::AdRewardSkinData>()->AccessibleSkinGroups().empty());
    EXPECT_TRUE(::engine::test::GameErrors(log()).empty());
    EXPECT_TRUE(log().Texts(engine::LogLevel::Exception).empty());
}

TEST_F(GameSceneTest, AWindowShownBeforeTheDelayKeepsTheMenuClosed) {
    // As the fight tutorial's battle does, here for a returning player.
    FightTutorialDone();
    ASSERT_TRUE(LoadGameScene());
    RunFrames(1);
    auto* battle = Canvas().ShowWindow<UI::GameCanvasWindow>(true);
    ASSERT_NE(battle, nullptr);
    RunFrames(kPastTheMenuDelay);
    EXPECT_EQ(Canvas().ActiveWindow(), battle);
    EXPECT_FALSE(Canvas().GetWindow<UI::MainMenuCanvasWindow>()->gameObject()->activeSelf());
}

TEST_F(GameSceneTest, TheBattleControllersAreInjectedAtTheSchedulersNextUpdate) {
    ASSERT_TRUE(LoadGameScene());
    auto* creator =
        Game().Resolve<IBattleService>()->GetBattleController<BattleContextCreatorController>();
    ASSERT_NE(creator, nullptr);
    // Until then it has none of its dependencies and makes no context.
    EXPECT_EQ(creator->GenerateBattleContext(4, LocationTypes::None, GameMode::DeathMatch),
              nullptr);
    EXPECT_EQ(::engine::test::GameErrors(log()).size(), 1u);
    RunFrames(1);
    EXPECT_NE(creator->GenerateBattleContext(4, LocationTypes::None, GameMode::DeathMatch),
              nullptr);
}

TEST_F(GameSceneTest, AnArenaGivesEveryFighterContainerItsTrapsManager) {
    ASSERT_TRUE(LoadGameScene());
    engine::Scene arena =
        engine::SceneManager::LoadScene("Factory", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(arena.IsValid());
    auto* context = engine::SceneContext::Find(arena);
    ASSERT_NE(context, nullptr);
    auto* installer = engine::Object::FindObjectOfType<Traps::TrapsManagerInstaller>();
    ASSERT_NE(installer, nullptr);

    // A fighter's container, with a manager bound before the arena's.
    auto fighter = context->Container()->CreateSubContainer();
    auto stale = std::make_shared<Traps::TrapsManager>();
    fighter->Bind<Traps::ITrapsManager>().FromInstance(
        std::static_pointer_cast<Traps::ITrapsManager>(stale));
    installer->InstallBindingsIntoContainer(*fighter);
    EXPECT_EQ(fighter->Resolve<Traps::ITrapsManager>().get(), installer->trapsManager.get());
    EXPECT_EQ(context->Container()->Resolve<Traps::ITrapsManager>().get(),
              installer->trapsManager.get());
}

// The game scene binds the fighter factory and both fighter kinds' sources:
// a battle begun as the match search begins it fills the arena.
TEST_F(GameSceneTest, ABattleFillsItsArenaWithThePlayerAndTheComputerFighters) {
    FightTutorialDone();
    ASSERT_TRUE(LoadGameScene());
    RunFrames(1);
    IBattleService& battle = *Game().Resolve<IBattleService>();
    auto* creator = battle.GetBattleController<BattleContextCreatorController>();
    ASSERT_NE(creator, nullptr);
    auto context = creator->GenerateBattleContext(0, LocationTypes::None, GameMode::DeathMatch);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->LocationType(), LocationTypes::Factory) << "the first arena of a new player";
    battle.BeginBattle(context);
    RunFrames(10);
    ASSERT_TRUE(battle.IsBattle());
    ASSERT_NE(battle.PlayerFighter(), nullptr);
    EXPECT_EQ(battle.PlayerFighter()->CharacterType(), Characters::CharacterType::Player);
    ASSERT_EQ(battle.OtherFighters().size(), 5u);
    for (const auto& fighter : battle.OtherFighters())
        EXPECT_EQ(fighter->CharacterType(), Characters::CharacterType::PlayerAI);
    EXPECT_TRUE(::engine::test::GameErrors(log()).empty());
}

TEST_F(GameSceneTest, ABrokenSettingsFileIsLoggedAndTheGameStillReachesTheMenu) {
    const fs::path data =
        fs::temp_directory_path() / ("brawler-broken-data-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::copy(engine::test::DataDir(), data, fs::copy_options::recursive);
    std::ofstream(data / "settings" / "BattleDataInstaller.json") << "{\"battleOptions\": [";
    engine::DataPath::SetRoot(data);
    FightTutorialDone();

    ASSERT_TRUE(LoadGameScene());
    RunFrames(kPastTheMenuDelay);
    EXPECT_TRUE(MenuShown());
    const auto errors = ::engine::test::GameErrors(log());
    EXPECT_EQ(errors.size(), 2u);
    bool named = false;
    for (const auto& e : errors)
        named |= e ==
                 "SceneContext: the settings installer \"BattleDataInstaller\" did not load; "
                 "it is installed with its defaults";
    EXPECT_TRUE(named);
    engine::DataPath::SetRoot(savedRoot_);
    fs::remove_all(data);
}

// The victory window's standings: one row per fighter from the battle's
// ready, hidden and unplaced; after the battle the player's row stands first
// with the crown and the winner's look, each row in its place's order,
// revealed 0.2 s apart once the window has shown.
TEST_F(GameSceneTest, TheVictoryStandingsRankEveryFighterAndCrownTheWinner) {
    FightTutorialDone();
    ASSERT_TRUE(LoadGameScene());
    RunFrames(kPastTheMenuDelay);
    IBattleService& battle = *Game().Resolve<IBattleService>();
    auto* creator = battle.GetBattleController<BattleContextCreatorController>();
    battle.BeginBattle(
        creator->GenerateBattleContext(0, LocationTypes::None, GameMode::DeathMatch));
    Canvas().ShowWindow<UI::GameCanvasWindow>(true);
    RunFrames(10);
    ASSERT_TRUE(battle.IsBattle());
    auto* window = Canvas().GetWindow<UI::VictoryCanvasWindow>();
    UI::BattleResultInfoPanel* panel =
        window->GetCanvasWindowElement<UI::CompleteBattleCanvasElement>()->BattleResultInfoPanel();
    ASSERT_NE(panel, nullptr);
    const int fighters = 1 + static_cast<int>(battle.OtherFighters().size());
    ASSERT_GE(fighters, 3);
    ASSERT_EQ(panel->InfoPanelsCount(), fighters);
    UI::PlayerResultsSubstrate* player = panel->InfoPanel(battle.PlayerFighter());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->placeText->text(), "-");
    EXPECT_FALSE(player->crownIcon->gameObject()->activeSelf());
    EXPECT_EQ(player->canvasGroup->alpha(), 0.0f);

    std::vector<engine::Ref<Characters::ICharacterEntity>> enemies = battle.OtherFighters();
    for (auto& enemy : enemies)
        enemy->CharacterLiveComponent()->TriggerDeath(Characters::DeathType::Type::None,
                                                      DeathSounds::None);
    Seconds(2.2f);  // the end 1 s after the last death, the window 1 s later
    ASSERT_EQ(Canvas().ActiveWindow(), window);
    Seconds(0.3f + 0.2f * fighters);
    EXPECT_EQ(player->placeText->text(), "1");
    EXPECT_TRUE(player->crownIcon->gameObject()->activeSelf());
    EXPECT_EQ(player->playerInfoSubstrate->sprite()->name, "RowWinnerLight");
    EXPECT_EQ(player->PanelSelf()->GetSiblingIndex(), 0);
    EXPECT_FLOAT_EQ(player->canvasGroup->alpha(), 1.0f);
    for (auto& enemy : enemies) {
        UI::PlayerResultsSubstrate* row = panel->InfoPanel(enemy.get());
        ASSERT_NE(row, nullptr);
        const int place = row->Place();
        EXPECT_GT(place, 1);
        EXPECT_EQ(row->PanelSelf()->GetSiblingIndex(), place - 1);
        EXPECT_FALSE(row->crownIcon->gameObject()->activeSelf());
        EXPECT_EQ(row->playerInfoSubstrate->sprite()->name, "RowNeutralLight");
        EXPECT_FLOAT_EQ(row->canvasGroup->alpha(), 1.0f);
    }
}

}  // namespace
}  // namespace Brawnex::App
