// Screens as a player meets them: a window asked for with --window shows its
// template in the generated art, a scripted tap (--tap) on its button
// clicks it headless and windowed, and the real window takes the keys and
// the click that xdotool sends it from outside, as a keyboard and a mouse
// would. Where a rectangle shows in a picture is found by replaying the run
// headless at the picture's size (the runs are deterministic).

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <functional>
#include <regex>
#include <string>

#include "app/GameStart.h"
#include "app/GameTypes.h"
#include "app/WindowRequest.h"
#include "engine/core/DataPath.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/draw/ImageFile.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/app/AppRunner.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBoxes.h"
#include "tests/support/TestData.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "services/economy/ICurrencyService.h"

namespace Brawnex::App::test {
namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::test::DisplayRun;
using engine::test::ExpectPixelBox;
using engine::test::HasHue;
using engine::test::PixelBox;
using engine::test::ShareOf;

constexpr float kFrame = 1.0f / 60.0f;
// The art's hues (degrees): its buttons, gems and coins.
constexpr float kGreen = 120, kBlue = 212, kPurple = 266, kGem = 300, kGold = 40;

class WindowScreenTest : public engine::test::EngineFixture {
protected:
    ~WindowScreenTest() override { engine::PlayerPrefs::UseStore(nullptr); }

    /// The run `--window <type>` makes, headless in this process on a screen
    /// of width x height, for `frames` frames: the app's seed, a progress in
    /// memory with the tutorials done.
    void Replay(const std::string& type, int width, int height, int frames,
                const std::function<void()>& afterLoad = {}) {
        engine::Random::InitState(1);
        engine::PlayerPrefs::UseStore(nullptr);
        engine::DataPath::SetRoot(engine::test::DataDir());
        RegisterGameTypes();
        CompleteTutorials();
        Bootstrap();
        engine::Screen::SetSize(width, height);
        ASSERT_TRUE(LoadGameScene());
        if (afterLoad) afterLoad();
        std::type_index window = typeid(void);
        ASSERT_TRUE(FindWindowType(type, window));
        WindowRequest request(kGameScene, window);
        for (int i = 0; i < frames; ++i) {
            request.BeforeFrame();
            engine().RunFrame(kFrame);
        }
        ASSERT_TRUE(request.Shown());
    }

    /// The frame of "main menu shown at frame N" in a run's output; -1 when
    /// the menu did not show.
    static int MenuFrame(const std::string& output) {
        std::smatch m;
        if (!std::regex_search(output, m, std::regex("main menu shown at frame ([0-9]+)")))
            return -1;
        return std::stoi(m[1]);
    }

    AppRunner runner_;
};

TEST_F(WindowScreenTest, TheWardrobeShowsItsTemplateInTheArtsColours) {
    constexpr int kWidth = 540, kHeight = 960, kFrames = 30;
    const fs::path shot = runner_.dir() / "wardrobe.png";
    const DisplayRun run = runner_.Run("--windowed 540x960 --window WardrobeCanvasWindow --frames 30 "
                                       "--screenshot '" + shot.string() + "'",
                                       true, false);
    if (run.skipped) GTEST_SKIP() << run.reason;
    ASSERT_EQ(run.status, 0) << run.output;
    engine::ImageRgba image;
    ASSERT_TRUE(engine::ImageFile::Read(shot, image)) << run.output;
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);

    // Drawn art, not white boxes: little of the picture is near white.
    const PixelBox all{0, 0, kWidth, kHeight};
    EXPECT_LT(ShareOf(image, all, [](Color32 p) { return p.r > 235 && p.g > 235 && p.b > 235; }),
              0.15f);

    Replay("WardrobeCanvasWindow", kWidth, kHeight, kFrames);
    struct Look {
        const char* name;
        float hue;
        float share;  // of the box's pixels, at least
    };
    const Look looks[] = {
        {"Header", kBlue, 0.6f},          {"BuyButton", kGreen, 0.5f},
        {"GetGemsAdButton", kPurple, 0.5f}, {"UseButton", kBlue, 0.5f},
        {"GemsIcon", kGem, 0.15f},        {"CoinsIcon", kGold, 0.4f},
        {"ReturnButton", kGreen, 0.3f},  // round, in a square box
    };
    for (const Look& look : looks) {
        const PixelBox box = ExpectPixelBox(look.name, kWidth, kHeight);
        const float share = ShareOf(image, box, [&](Color32 p) { return HasHue(p, look.hue); });
        EXPECT_GE(share, look.share) << look.name << " at " << box.x0 << "," << box.y0 << " "
                                     << box.width() << "x" << box.height();
    }
    // The first skin's tile holds its portrait: the tile frame, the figure
    // and its backdrop, many colours.
    const PixelBox tile = ExpectPixelBox("Rookie", kWidth, kHeight);
    EXPECT_GT(ShareOf(image, tile, [](Color32 p) { return HasHue(p, kBlue, 30, 0.3f); }), 0.2f);
}

TEST_F(WindowScreenTest, WhatTheOptionsCannotServeIsRefusedWithTheReason) {
    struct Case {
        const char* options;
        const char* message;
    };
    const Case cases[] = {
        {"--window NoSuchWindow", "no window type 'NoSuchWindow' (the windows: "},
        {"--window ShopCanvasWindow", "the game makes no ShopCanvasWindow"},
        {"--tap 10,10", "a tap is X,Y@FRAME"},
        {"--tap 10,10@0", "must be a whole number of at least 1"},
        {"--tap 10,-4@3", "needs two numbers of at least 0"},
        {"--lang xx", "no language 'xx' in the data (it has en, ru)"},
        {"--match --window WardrobeCanvasWindow", "--match runs headless"},
    };
    for (const Case& c : cases) {
        const DisplayRun run = runner_.Run(std::string("--headless --frames 5 ") + c.options, false);
        EXPECT_EQ(WEXITSTATUS(run.status), 2) << c.options << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.options << "\n"
                                                                 << run.output;
    }
}

// The tutorial victory window continues to the main menu when its tap area
// takes a tap; nothing else opens the menu while a window shows.
TEST_F(WindowScreenTest, AScriptedTapOnTheVictoryTapAreaContinuesToTheMenu) {
    constexpr int kWidth = engine::Screen::kDefaultWidth, kHeight = engine::Screen::kDefaultHeight;
    Replay("VictoryTutorialCanvasWindow", kWidth, kHeight, 20);
    const PixelBox message = ExpectPixelBox("TapMessage", kWidth, kHeight);
    const std::string window = "--window VictoryTutorialCanvasWindow --frames 120 ";

    const DisplayRun idle = runner_.Run("--headless " + window, false, false);
    ASSERT_EQ(idle.status, 0) << idle.output;
    EXPECT_EQ(MenuFrame(idle.output), -1) << idle.output;

    const DisplayRun tapped =
        runner_.Run("--headless " + window + "--tap " + TapPoint(message) + "@20", false, false);
    ASSERT_EQ(tapped.status, 0) << tapped.output;
    // The message lets taps through to the tap area under it.
    EXPECT_NE(tapped.output.find("in frame 20 lands on UI/Canvas/VictoryTutorialCanvasWindow(Clone)/"
                                 "TapArea (a click goes to "
                                 "UI/Canvas/VictoryTutorialCanvasWindow(Clone)/TapArea)"),
              std::string::npos)
        << tapped.output;
    EXPECT_GT(MenuFrame(tapped.output), 20) << tapped.output;
    EXPECT_NE(tapped.output.find("headless (1 scripted tap)"), std::string::npos);

    // The same tap in a real window.
    const DisplayRun windowed =
        runner_.Run("--windowed 540x960 " + window + "--tap 270,800@20", true, false);
    if (windowed.skipped) GTEST_SKIP() << windowed.reason;
    ASSERT_EQ(windowed.status, 0) << windowed.output;
    EXPECT_GT(MenuFrame(windowed.output), 20) << windowed.output;
}

// The device path a player uses: xdotool presses keys and clicks in the real
// window. On the first run the tutorial battle is on: with W and D held the
// player's fighter walks, so the battle camera, which follows it, shows
// another picture than a run without keys at the same frame. Then a click on
// the tutorial victory window reaches its tap area and the menu shows.
TEST_F(WindowScreenTest, KeysAndAClickFromXdotoolReachTheGame) {
    if (!engine::test::OnPath("xdotool"))
        GTEST_SKIP() << "xdotool is not installed (scripts/setup.sh installs it)";
    const DisplayRun run = runner_.RunScript(R"(
battle="--windowed 640x360 --frames 480 --data $data"
"$app" $battle --save still.db --screenshot still.png > still.log 2>&1 || { cat still.log; exit 10; }
"$app" $battle --save keys.db --screenshot keys.png > keys.log 2>&1 &
pid=$!
win=$(xdotool search --sync --name '^Brawler$' | head -1)
xdotool mousemove --window "$win" 320 180
# Held until the run ends, so that they are down while the battle runs
# however fast the machine draws.
xdotool keydown w
sleep 1
xdotool keydown d
wait $pid
status=$?
xdotool keyup d keyup w
[ "$status" = 0 ] || { cat keys.log; exit 11; }
cmp -s still.png keys.png && { echo "the keys did not move the fighter"; exit 12; }

# Paced by the game's frame rate, so that the click lands while it runs.
"$app" --windowed 540x960 --no-vsync --window VictoryTutorialCanvasWindow --frames 240 \
    --data "$data" > click.log 2>&1 &
pid=$!
win=$(xdotool search --sync --name '^Brawler$' | head -1)
sleep 1
xdotool mousemove --window "$win" 270 700 click 1
wait $pid || { cat click.log; exit 13; }
cat click.log
)");
    if (run.skipped) GTEST_SKIP() << run.reason;
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(MenuFrame(run.output), 0) << "the click did not continue:\n" << run.output;
}

namespace roulette {

constexpr int kWidth = 540, kHeight = 960;
// The frame the seeded spin is under way at, and one after its reward panel
// (a new skin, with the app's seed) has opened.
constexpr int kMidSpinFrame = 60, kPanelFrame = 440;
constexpr float kTileGreen = 120, kTileGold = 40;

}  // namespace roulette

TEST_F(WindowScreenTest, TheRouletteSpinsAReelOfRewardIconsUnderItsArrow) {
    using namespace roulette;
    const fs::path shot = runner_.dir() / "roulette.png";
    const DisplayRun run = runner_.Run("--windowed 540x960 --window RouletteCanvasWindow --frames " +
                                           std::to_string(kMidSpinFrame) + " --screenshot '" +
                                           shot.string() + "'",
                                       true, false);
    if (run.skipped) GTEST_SKIP() << run.reason;
    ASSERT_EQ(run.status, 0) << run.output;
    engine::ImageRgba image;
    ASSERT_TRUE(engine::ImageFile::Read(shot, image)) << run.output;

    Replay("RouletteCanvasWindow", kWidth, kHeight, kMidSpinFrame);
    // The reel's strip shows coin tiles (gold) and skin tiles (green) with
    // their pictures: a drawn row of icons, not the empty track.
    const PixelBox reel = ExpectPixelBox("Viewport", kWidth, kHeight);
    EXPECT_GT(ShareOf(image, reel, [](Color32 p) { return HasHue(p, kTileGold, 20, 0.5f); }), 0.08f);
    EXPECT_GT(ShareOf(image, reel, [](Color32 p) { return HasHue(p, kTileGreen, 25, 0.4f); }), 0.05f);
    EXPECT_GT(ShareOf(image, ExpectPixelBox("Pointer", kWidth, kHeight),
                      [](Color32 p) { return HasHue(p, 5, 20, 0.4f); }),
              0.1f)
        << "the red arrow over the reel";
    EXPECT_GT(ShareOf(image, ExpectPixelBox("FreeHeader", kWidth, kHeight),
                      [](Color32 p) { return HasHue(p, kBlue); }),
              0.5f);
}

TEST_F(WindowScreenTest, AWonSkinIsWornAndSavedWhenTheRouletteTapsSelectThenTake) {
    using namespace roulette;
    // Headless, so every frame is as long as the replay's.
    constexpr int kScreenWidth = engine::Screen::kDefaultWidth;
    constexpr int kScreenHeight = engine::Screen::kDefaultHeight;
    Replay("RouletteCanvasWindow", kScreenWidth, kScreenHeight, kPanelFrame);
    const PixelBox wear = ExpectPixelBox("SelectSkinButton", kScreenWidth, kScreenHeight);
    const PixelBox take = ExpectPixelBox("ApplyButton", kScreenWidth, kScreenHeight);
    const std::string taps = " --tap " + TapPoint(wear) + "@" + std::to_string(kPanelFrame) +
                             " --tap " + TapPoint(take) + "@" + std::to_string(kPanelFrame + 10);
    const DisplayRun run = runner_.Run("--headless --window RouletteCanvasWindow --frames " +
                                           std::to_string(kPanelFrame + 30) + taps,
                                       false, true);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("SkinPanel/SelectSkinButton)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("SkinPanel/ApplyButton)"), std::string::npos) << run.output;

    ASSERT_TRUE(engine::PlayerPrefs::Open(runner_.save()));
    const std::string wardrobe =
        engine::PlayerPrefs::GetString("Brawnex.Services.Wardrobe.WardrobeServiceSD");
    engine::PlayerPrefs::Close();
    std::smatch worn;
    ASSERT_TRUE(std::regex_search(wardrobe, worn, std::regex("\"PlayerSkinName\": ?\"([A-Za-z]+)\"")))
        << wardrobe;
    EXPECT_NE(worn[1].str(), "Rookie") << "the won skin is worn: " << wardrobe;
}


// A player with 40 cups: the league map shows the cups bar filled past the
// 20-cups tick, the first league's plate taken (its arena tile received),
// the 20-cups coins waiting with their take button, and the next stages
// greyed out; the plates carry the cups with the inline cup sprite.
TEST_F(WindowScreenTest, TheLeagueMapShowsTheSegmentedBarTheTilesStatesAndTheNamePlates) {
    constexpr int kWidth = 540, kHeight = 960, kFrames = 120;
    auto winCups = [] {
        engine::SceneContext::FindByName(kGameScene)
            ->Container()
            ->Resolve<Currency::ICurrencyService>()
            ->AddCurrencyValue({{Currency::CurrencyType::Cups, 40.0f}});
    };
    {  // The save the window run starts from: tutorials done, 40 cups won.
        engine::Random::InitState(1);
        ASSERT_TRUE(engine::PlayerPrefs::Open(runner_.save()));
        engine::DataPath::SetRoot(engine::test::DataDir());
        RegisterGameTypes();
        CompleteTutorials();
        Bootstrap();
        ASSERT_TRUE(LoadGameScene());
        winCups();
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        engine::PlayerPrefs::Close();
    }
    const fs::path shot = runner_.dir() / "league.png";
    const DisplayRun run = runner_.Run("--windowed 540x960 --window LeagueCanvasWindow --frames 120 "
                                       "--screenshot '" + shot.string() + "'",
                                       true, true);
    if (run.skipped) GTEST_SKIP() << run.reason;
    ASSERT_EQ(run.status, 0) << run.output;
    engine::ImageRgba image;
    ASSERT_TRUE(engine::ImageFile::Read(shot, image)) << run.output;
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);

    Replay("LeagueCanvasWindow", kWidth, kHeight, kFrames, winCups);
    auto share = [&](const char* name, auto&& test) {
        const PixelBox box = ExpectPixelBox(name, kWidth, kHeight);

        return ShareOf(image, box, test);
    };
    auto hue = [](float h, float range = 25) {
        return [h, range](Color32 p) { return HasHue(p, h, range); };
    };
    auto grey = [](Color32 p) {
        const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
        return hi - lo < 30 && hi > 90;
    };
    // The bar: its yellow fill runs past the 20-cups tick (the first
    // segment's three steps and part of the next).
    EXPECT_GT(share("CupsTrack", hue(kGold)), 0.3f);
    // Tiles by state: the waiting coins in their green frame beside the
    // yellow take button, Steel's gems greyed out, Wooden's arena received.
    EXPECT_GT(share("TakeButton", hue(kGold)), 0.4f);
    EXPECT_GT(share("CoinsSmallTile(Clone)", hue(kGreen)), 0.25f);
    EXPECT_GT(share("GemsBigTile(Clone)", grey), 0.3f);
    EXPECT_GT(share("LocationBigTile(Clone)", hue(kGold, 30)), 0.3f);
    // Wooden's name plate in its open look, its cups with the cup sprite.
    EXPECT_GT(share("LeagueNamePlate", hue(kBlue)), 0.3f);
    EXPECT_GT(share("NeededCups", hue(kGold)), 0.01f) << "a short text in a wide box";
}

}  // namespace
}  // namespace Brawnex::App::test
