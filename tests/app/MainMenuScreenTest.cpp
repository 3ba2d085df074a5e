// A returning player's main menu as the game draws it under a virtual X
// server: a save with the tutorials done and some balances, the menu with
// its three counters, the button bar with a badge and the tap-to-start
// panel; and a scripted tap on the gems counter's plus opening the store.
// Where each part shows is found by running the same start headless in this
// process at the picture's size, on the same save.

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
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/economy/ICurrencyService.h"
#include "tests/app/AppRunner.h"
#include "tests/app/MenuScreenFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBoxes.h"
#include "tests/support/TestData.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/main_menu/ChangeMenuButtonsWindowElement.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"

namespace Brawnex::App::test {
namespace {

using engine::Color32;
using engine::test::DisplayRun;
using engine::test::HasHue;
using engine::test::PixelBox;
using engine::test::ShareOf;
using Currency::CurrencyType;

constexpr int kWidth = 540, kHeight = 960, kFrames = 40, kTapFrame = 20;
constexpr float kFrame = 1.0f / 60.0f;
// The art's hues (degrees).
constexpr float kGold = 40, kGem = 300, kRed = 356, kYellow = 42, kBlue = 212;

class MainMenuScreenTest : public MenuScreenFixture {
protected:
    MainMenuScreenTest() : MenuScreenFixture(kFrames) {}
    ~MainMenuScreenTest() override { engine::PlayerPrefs::Close(); }

    static PixelBox Box(const std::string& name) {
        return engine::test::ExpectPixelBox(name, kWidth, kHeight);
    }
};

TEST_F(MainMenuScreenTest, AReturningPlayersMenuShowsItsBalancesBadgesAndTapToStart) {
    // The save: the tutorials done, then the balances, written through the
    // game's own currency service.
    engine::Random::InitState(1);
    ASSERT_TRUE(engine::PlayerPrefs::Open(runner_.save()));
    engine::DataPath::SetRoot(engine::test::DataDir());
    RegisterGameTypes();
    CompleteTutorials();
    Bootstrap();
    engine::Screen::SetSize(kWidth, kHeight);
    ASSERT_TRUE(LoadGameScene());
    engine::DiContainer& game = *engine::SceneContext::FindByName(kGameScene)->Container();
    game.Resolve<Currency::ICurrencyService>()->AddCurrencyValue(
        {{CurrencyType::Coins, 12345}, {CurrencyType::Gems, 1500}, {CurrencyType::Tickets, 7}});
    ASSERT_TRUE(engine::PlayerPrefs::Save());

    // The menu as --window shows it, and where its parts lie.
    WindowRequest request(kGameScene, typeid(UI::MainMenuCanvasWindow));
    for (int i = 0; i < kFrames; ++i) {
        request.BeforeFrame();
        engine().RunFrame(kFrame);
    }
    ASSERT_TRUE(request.Shown());
    auto canvas = game.Resolve<UI::ICanvasService>();
    auto* menu = canvas->GetWindow<UI::MainMenuCanvasWindow>();
    auto* bar = menu->GetCanvasWindowElement<UI::CurrencyCanvasWindowElement>();
    EXPECT_EQ(bar->CoinsCounterVisual()->currencyCounterText->text(), "12.3k");
    EXPECT_EQ(bar->GemsCounterVisual()->currencyCounterText->text(), "1.5k");
    EXPECT_EQ(bar->TicketsCounterVisual()->currencyCounterText->text(), "7");
    // Each value keeps clear of its counter's plus button.
    for (UI::CurrencyCounterVisual* counter :
         {static_cast<UI::CurrencyCounterVisual*>(bar->CoinsCounterVisual()),
          static_cast<UI::CurrencyCounterVisual*>(bar->GemsCounterVisual()),
          static_cast<UI::CurrencyCounterVisual*>(bar->TicketsCounterVisual())}) {
        const engine::Rect value = engine::RectTransformUtility::ScreenRect(
            counter->currencyCounterText->GetComponent<engine::RectTransform>());
        const engine::Rect plus = engine::RectTransformUtility::ScreenRect(
            counter->goToStoreButton->GetComponent<engine::RectTransform>());
        EXPECT_LE(value.xMax(), plus.xMin()) << counter->gameObject()->name();
    }
    auto* buttons = menu->GetCanvasWindowElement<UI::ChangeMenuButtonsWindowElement>();
    EXPECT_EQ(buttons->TapToStartPanel()->tapToStartText->text(), "Tap to fight");
    EXPECT_TRUE(buttons->wardrobeAttentionPopup->IsShown()) << "no skin has been looked at yet";
    const PixelBox coins = Box("CoinsCounter"), gems = Box("GemsCounter"),
                   tickets = Box("TicketsCounter"), badge = Box("WardrobeBadge"),
                   start = Box("StartGamePanel"), plus = Box("GemsStoreButton");
    // The gems counter's plus opens the store: where its header shows.
    bar->GemsCounterVisual()->goToStoreButton->onClick.Invoke();
    RunFrames(kFrames - kTapFrame, kFrame);
    const PixelBox header = Box("Header");
    engine::PlayerPrefs::Close();

    const engine::ImageRgba image = Shoot("", "menu.png");
    if (skipped_) GTEST_SKIP() << "no X server";
    if (HasFatalFailure()) return;
    auto white = [](Color32 p) { return p.r > 225 && p.g > 225 && p.b > 225; };
    auto dark = [](Color32 p) { return p.r < 70 && p.g < 70 && p.b < 90; };
    struct Look {
        const char* name;
        PixelBox box;
        float hue, share;
    };
    for (const Look& look : {Look{"CoinsCounter", coins, kGold, 0.1f},
                             Look{"GemsCounter", gems, kGem, 0.05f},
                             Look{"WardrobeBadge", badge, kRed, 0.3f},
                             Look{"StartGamePanel", start, kYellow, 0.5f}}) {
        EXPECT_GE(ShareOf(image, look.box, [&](Color32 p) { return HasHue(p, look.hue); }),
                  look.share)
            << look.name;
    }
    // The values and the tap-to-start text are drawn: white digits on the
    // counters' dark slots, dark letters on the yellow panel.
    for (const PixelBox& counter : {coins, gems, tickets})
        EXPECT_GT(ShareOf(image, counter, white), 0.005f);
    EXPECT_GT(ShareOf(image, start, dark), 0.04f);

    // The same start with a tap on the gems counter's plus: the store.
    const engine::ImageRgba tapped =
        Shoot("--tap " + engine::test::TapPoint(plus) + "@" + std::to_string(kTapFrame), "tapped.png");
    if (HasFatalFailure()) return;
    EXPECT_NE(output_.find("GemsCounter/GemsStoreButton"), std::string::npos) << output_;
    EXPECT_GE(ShareOf(tapped, header, [](Color32 p) { return HasHue(p, kBlue); }), 0.5f);
    EXPECT_LT(ShareOf(tapped, start, [](Color32 p) { return HasHue(p, kYellow); }), 0.1f)
        << "the menu has gone";
}

}  // namespace
}  // namespace Brawnex::App::test
