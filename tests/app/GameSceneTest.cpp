// The game as it starts: the bootstrap, then the shipped game scene, whose
// context composes every service from the shipped data and whose entry point
// opens the main menu half a second later unless a window shows by then.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/GameStart.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "services/battle/BattleContextCreatorController.h"
#include "services/battle/BattleDataInstaller.h"
#include "services/battle/IBattleService.h"
#include "services/battle/MatchRewardScoreInfoInstaller.h"
#include "services/save/PreferenceManager.h"
#include "services/wardrobe/AdRewardSkinData.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/framework/windows/GameCanvasWindow.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"
#include "world/traps/TrapsManager.h"
#include "world/traps/TrapsManagerInstaller.h"

namespace Brawnex::App {
namespace {

namespace fs = std::filesystem;

class GameSceneTest : public engine::test::EngineFixture {
protected:
    // The entry point waits 0.5 s; 40 frames of 0.02 s are past it.
    static constexpr int kPastTheMenuDelay = 40;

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

    fs::path savedRoot_;
};

TEST_F(GameSceneTest, BootsFromAnEmptyStoreToTheMainMenuAndSavesTheDefaults) {
    ASSERT_FALSE(engine::PlayerPrefs::HasKey(Services::PreferenceManager::KEYS_LIST_KEY));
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
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(log().Texts(engine::LogLevel::Exception).empty());
}

TEST_F(GameSceneTest, AWindowShownBeforeTheDelayKeepsTheMenuClosed) {
    // The fight tutorial's battle shows its window before the delay ends.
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
    EXPECT_EQ(log().Texts(engine::LogLevel::Error).size(), 1u);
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

TEST_F(GameSceneTest, ABrokenSettingsFileIsLoggedAndTheGameStillReachesTheMenu) {
    const fs::path data =
        fs::temp_directory_path() / ("brawler-broken-data-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::copy(engine::test::DataDir(), data, fs::copy_options::recursive);
    std::ofstream(data / "settings" / "BattleDataInstaller.json") << "{\"battleOptions\": [";
    engine::DataPath::SetRoot(data);

    ASSERT_TRUE(LoadGameScene());
    RunFrames(kPastTheMenuDelay);
    EXPECT_TRUE(MenuShown());
    const auto errors = log().Texts(engine::LogLevel::Error);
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

}  // namespace
}  // namespace Brawnex::App
