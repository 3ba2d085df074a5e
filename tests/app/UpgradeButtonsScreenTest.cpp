// The main menu's upgrade buttons as the game draws them under a virtual X
// server, for a player who can afford both: each shows its level, its value
// now and next, and its price on the green "buy" look; a tap on the health
// button raises its level in the save and spends the price. Where the buttons
// lie is found by running the same start headless in this process.

#include <gtest/gtest.h>

#include <string>

#include "app/GameStart.h"
#include "app/GameTypes.h"
#include "app/WindowRequest.h"
#include "engine/core/DataPath.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/draw/ImageFile.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "services/economy/ICurrencyService.h"
#include "tests/app/AppRunner.h"
#include "tests/app/MenuScreenFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBoxes.h"
#include "tests/support/TestData.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "services/battle/IStatisticsService.h"
#include "services/battle/StatisticsData.h"
#include "ui/screens/main_menu/MainMenuAdRewardSkinPopupController.h"
#include "ui/screens/main_menu/MainMenuPopupsWindowElement.h"
#include "ui/screens/upgrades/UpgradeButtonCanvasWindowElement.h"
#include "ui/screens/upgrades/UpgradeButtonController.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"

namespace Brawnex::App::test {
namespace {

using Currency::CurrencyType;
using engine::Color32;
using engine::test::DisplayRun;
using engine::test::HasHue;
using engine::test::PixelBox;
using engine::test::ShareOf;

// The boxes measured at this size are applied directly to the pictures, so the two must agree.
// kFrames goes to the fixture and also bounds the in-process loops; a tap at frame 20 leaves 40
// frames for its effect.
constexpr int kWidth = 540, kHeight = 960, kFrames = 60, kTapFrame = 20;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kGreen = 115, kBlue = 212;  // the buy and ticket looks' hues (degrees)
// The prefs key whose JSON holds both upgrade levels.
constexpr const char* kLevels = "Brawnex.Characters.PlayerParametersProgressSaveState";

// Both tests prepare a save, replay the menu in this process to find the boxes, close the save,
// and then let Shoot run the game. The file at runner_.save() links the two halves: it carries the
// prepared progress in and the result of the tap out.
class UpgradeButtonsScreenTest : public MenuScreenFixture {
protected:
    UpgradeButtonsScreenTest() : MenuScreenFixture(kFrames) {}
    // Each test ends with the save open for its last reads, and a failed ASSERT can leave a test
    // early, so the closing is done here.
    ~UpgradeButtonsScreenTest() override { engine::PlayerPrefs::Close(); }

};

TEST_F(UpgradeButtonsScreenTest, BothButtonsShowPriceAndLevelAndATapBuysTheHealthLevel) {
    engine::Random::InitState(1);
    // Opened before the tutorials are completed and the game starts, so that their progress goes
    // to this file.
    ASSERT_TRUE(engine::PlayerPrefs::Open(runner_.save()));
    engine::DataPath::SetRoot(engine::test::DataDir());
    RegisterGameTypes();
    CompleteTutorials();
    Bootstrap();
    engine::Screen::SetSize(kWidth, kHeight);
    ASSERT_TRUE(LoadGameScene());
    engine::DiContainer& game = *engine::SceneContext::FindByName(kGameScene)->Container();
    game.Resolve<Currency::ICurrencyService>()->AddCurrencyValue(
        {{CurrencyType::Coins, 2500}});
    // The coins have to be in the file, because the shots start from it and not from this
    // process's memory.
    ASSERT_TRUE(engine::PlayerPrefs::Save());

    WindowRequest request(kGameScene, typeid(UI::MainMenuCanvasWindow));
    // 60 frames of 1/60 s make one second of game time. The request gets its turn before each
    // frame.
    for (int i = 0; i < kFrames; ++i) {
        request.BeforeFrame();
        engine().RunFrame(kFrame);
    }
    ASSERT_TRUE(request.Shown());
    auto* menu = game.Resolve<UI::ICanvasService>()->GetWindow<UI::MainMenuCanvasWindow>();
    auto* part = menu->GetCanvasWindowElement<UI::UpgradeButtonCanvasWindowElement>();
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(part->UpgradeButtonControls().Count(), 2);
    for (const auto& [type, ref] : part->UpgradeButtonControls()) {
        UI::UpgradeButtonController* button = ref.get();
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->gameObject()->name());
        // This status depends on the coins added above; the green look checked in the picture is
        // its visible side.
        EXPECT_EQ(button->ButtonStatus(), UI::UpgradeButtonStatus::MoneyUpgrade);
        EXPECT_EQ(button->levelProgressText->text(), "Lv. 1");
        // The expected label is built from the button's own cost, so a change of price in the data
        // does not break this check.
        EXPECT_EQ(button->actionText->text(),
                  std::to_string(button->CostValue()) + " <sprite=\"icon_gem\" index=0>");
        EXPECT_NE(button->progressParameterText->text(),
                  button->nextLevelProgressParameterText->text());
    }
    const PixelBox health = engine::test::ExpectPixelBox("HealthUpgradeButton", kWidth, kHeight);
    const PixelBox might = engine::test::ExpectPixelBox("MightUpgradeButton", kWidth, kHeight);
    const PixelBox healthPrice = engine::test::ExpectPixelBox("Action", kWidth, kHeight);
    // Closed only after the boxes are measured, and before Shoot, so that this process does not
    // hold the save while the game uses it.
    engine::PlayerPrefs::Close();

    const engine::ImageRgba image = Shoot("", "upgrades.png");
    if (skipped_) GTEST_SKIP() << "no X server";
    // A fatal failure inside a helper returns from that helper only, so the test has to stop
    // itself before it uses the picture.
    if (HasFatalFailure()) return;
    auto white = [](Color32 p) { return p.r > 225 && p.g > 225 && p.b > 225; };
    for (const PixelBox& box : {health, might}) {
        // Shares are fractions of the box: in one of 200x100 pixels, 0.3 asks for 6000 green
        // pixels and 0.015 for more than 300 white ones, since glyphs are thin.
        EXPECT_GE(ShareOf(image, box, [](Color32 p) { return HasHue(p, kGreen); }), 0.3f);
        EXPECT_GT(ShareOf(image, box, white), 0.015f) << "the texts and the skill icon";
    }
    EXPECT_GT(ShareOf(image, healthPrice, white), 0.05f) << "the price";

    // A tap on the health button buys its next level.
    Shoot("--tap " + engine::test::TapPoint(health) + "@" + std::to_string(kTapFrame), "tapped.png");
    if (HasFatalFailure()) return;
    EXPECT_NE(output_.find("HealthUpgradeButton"), std::string::npos) << output_;
    ASSERT_TRUE(engine::PlayerPrefs::Open(runner_.save()));
    // A missing key parses as an empty object, so the fallbacks below decide: health falls back to
    // 0 and fails, while power falls back to 1, the level it should still have.
    const engine::Json levels = engine::Json::parse(engine::PlayerPrefs::GetString(kLevels, "{}"));
    EXPECT_EQ(levels.value("healthProgressLevel", 0), 2) << levels.dump();
    EXPECT_EQ(levels.value("powerProgressLevel", 1), 1) << levels.dump();
    const engine::Json coins = engine::Json::parse(engine::PlayerPrefs::GetString("Currency_Coins", "{}"));
    // 2500 coins less a price of 1000 leave 1500, so a second purchase or a changed price would
    // show here.
    EXPECT_EQ(coins.value("value", 0.0), 1500.0) << coins.dump();
}

// A player with five battles behind: the menu opens the free-skin popup by
// itself, showing the offered skin and the ticket form of its button; a tap
// on it spends the ticket and opens the skin in the save.
TEST_F(UpgradeButtonsScreenTest, TheFreeSkinOfferOpensOverTheMenuAndATicketTakesIt) {
    // The skin's name is read in this process but taken in a separate run, so both must arrive at
    // the same offer and need the same seed.
    engine::Random::InitState(1);
    ASSERT_TRUE(engine::PlayerPrefs::Open(runner_.save()));
    engine::DataPath::SetRoot(engine::test::DataDir());
    RegisterGameTypes();
    CompleteTutorials();
    Bootstrap();
    engine::Screen::SetSize(kWidth, kHeight);
    ASSERT_TRUE(LoadGameScene());
    engine::DiContainer& game = *engine::SceneContext::FindByName(kGameScene)->Container();
    game.Resolve<Currency::ICurrencyService>()->AddCurrencyValue({{CurrencyType::Tickets, 1}});
    // The 3 and the 2 add up to the five battles.
    game.Resolve<IStatisticsService<StatisticsData>>()->SetStatisticsData({0, 0, 3, 2});
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(runner_.save()));

    WindowRequest request(kGameScene, typeid(UI::MainMenuCanvasWindow));
    for (int i = 0; i < kFrames; ++i) {
        request.BeforeFrame();
        engine().RunFrame(kFrame);
    }
    ASSERT_TRUE(request.Shown());
    auto* menu = game.Resolve<UI::ICanvasService>()->GetWindow<UI::MainMenuCanvasWindow>();
    auto* popups = menu->GetCanvasWindowElement<UI::MainMenuPopupsWindowElement>();
    // The cast gives null if the popup has another controller type, which the next check catches.
    auto* popup = dynamic_cast<UI::MainMenuAdRewardSkinPopupController*>(popups->adRewardSkinPopup.get());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject()->activeInHierarchy()) << "the menu opens the offer";
    // Kept for the end of the test, where the saved wardrobe must contain this same name.
    const std::string skin = popup->skinNameText->text();
    EXPECT_FALSE(skin.empty());
    const PixelBox get = engine::test::ExpectPixelBox("AcceptButton", kWidth, kHeight);
    engine::PlayerPrefs::Close();

    const engine::ImageRgba image = Shoot("", "offer.png");
    if (skipped_) GTEST_SKIP() << "no X server";
    if (HasFatalFailure()) return;
    EXPECT_GE(ShareOf(image, get, [](Color32 p) { return HasHue(p, kBlue); }), 0.3f)
        << "the ticket form";

    // This is frame 50, not kTapFrame: the box was measured after 60 frames, so a late tap meets
    // the popup close to that state, with ten frames left for the purchase.
    Shoot("--tap " + engine::test::TapPoint(get) + "@" + std::to_string(kFrames - 10), "taken.png");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(engine::PlayerPrefs::Open(runner_.save()));
    const engine::Json tickets = engine::Json::parse(engine::PlayerPrefs::GetString("Currency_Tickets", "{}"));
    // The fallback of -1 makes a missing balance fail instead of passing as a spent ticket.
    EXPECT_EQ(tickets.value("value", -1.0), 0.0) << tickets.dump();
    const std::string wardrobe = engine::PlayerPrefs::GetString("Brawnex.Services.Wardrobe.WardrobeServiceSD");
    EXPECT_NE(wardrobe.find(skin), std::string::npos) << wardrobe;
}

}  // namespace
}  // namespace Brawnex::App::test
