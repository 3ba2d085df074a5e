// The store as a player meets it: `--window StoreCanvasWindow` draws the
// roulette offers and the coin packs in the art's colours, and a tap on the
// free roulette's spin button opens its popup, whose free spin opens the
// roulette. Where a rectangle shows in a picture, and what a tap does, is
// found by replaying the run headless at the picture's size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameStart.h"
#include "app/GameTypes.h"
#include "app/ScriptedTaps.h"
#include "app/WindowRequest.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/draw/ImageFile.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/app/AppRunner.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBoxes.h"
#include "tests/support/TestData.h"
#include "ui/screens/windows/RouletteCanvasWindow.h"
#include "ui/screens/windows/StoreCanvasWindow.h"

namespace Brawnex::App::test {
namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::test::ExpectPixelBox;
using engine::test::HasHue;
using engine::test::PixelBox;
using engine::test::ShareOf;

constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kGreen = 120, kGold = 40;
constexpr long kFirstTap = 40, kSecondTap = 100;

class StoreScreenshotTest : public engine::test::EngineFixture {
protected:
    ~StoreScreenshotTest() override { engine::PlayerPrefs::UseStore(nullptr); }

    /// The run `--window StoreCanvasWindow` makes, headless in this process at
    /// the picture's size: the app's seed, a progress in memory with the
    /// tutorials done.
    void Start() {
        engine::Random::InitState(1);
        engine::PlayerPrefs::UseStore(nullptr);
        engine::DataPath::SetRoot(engine::test::DataDir());
        RegisterGameTypes();
        CompleteTutorials();
        Bootstrap();
        engine::Screen::SetSize(kWidth, kHeight);
        ASSERT_TRUE(LoadGameScene());
        std::type_index window = typeid(void);
        ASSERT_TRUE(FindWindowType("StoreCanvasWindow", window));
        request_ = std::make_unique<WindowRequest>(kGameScene, window);
    }
    /// Runs up to frame `last`, with `taps` going down on the way.
    void RunTo(long last, std::vector<ScriptedTap> taps = {}) {
        ScriptedTaps scripted(std::move(taps));
        while (frame_ < last) {
            request_->BeforeFrame();
            scripted.BeforeFrame();
            engine().RunFrame(kFrame);
            ++frame_;
        }
        ASSERT_TRUE(request_->Shown());
    }
    static ScriptedTap TapAt(const PixelBox& box, long frame) {
        return {box.centerX(), box.centerY(), frame};
    }
    template <class W>
    static bool Shown(bool expected) {
        auto* window = engine::Object::FindObjectOfType<W>(true);
        return window && window->gameObject()->activeSelf() == expected && window->IsActive() == expected;
    }

    AppRunner runner_;
    std::unique_ptr<WindowRequest> request_;
    long frame_ = 0;
};

TEST_F(StoreScreenshotTest, TheStoreShowsItsRouletteOffersAndCoinPacks) {
    const fs::path shot = runner_.dir() / "store.png";
    const engine::test::DisplayRun run =
        runner_.Run("--windowed 540x960 --window StoreCanvasWindow --frames 40 --screenshot '" +
                        shot.string() + "'",
                    true, false);
    if (run.skipped) GTEST_SKIP() << run.reason;
    ASSERT_EQ(run.status, 0) << run.output;
    engine::ImageRgba image;
    ASSERT_TRUE(engine::ImageFile::Read(shot, image)) << run.output;
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);

    Start();
    RunTo(40);
    struct Look {
        const char* name;
        float hue;
        float share;  // of the box's pixels, at least
    };
    const Look looks[] = {
        // The roulettes: each card's wheel and its green spin or price button.
        {"FreeRoulette", kGreen, 0.06f},    {"CommonRoulette", kGreen, 0.07f},
        {"RareRoulette", kGreen, 0.07f},
        // The coin packs: their coins and their green price buttons.
        {"HandfulOfCoins", kGold, 0.06f},   {"MediumPackOfCoins", kGold, 0.08f},
        {"ALotOfCoins", kGold, 0.1f},       {"CoinOverload", kGold, 0.08f},
        {"HandfulOfCoins", kGreen, 0.1f},   {"CoinOverload", kGreen, 0.1f},
    };
    for (const Look& look : looks) {
        const PixelBox box = ExpectPixelBox(look.name, kWidth, kHeight);
        const float share = ShareOf(image, box, [&](Color32 p) { return HasHue(p, look.hue); });
        EXPECT_GE(share, look.share) << look.name << " at " << box.x0 << "," << box.y0 << " "
                                     << box.width() << "x" << box.height();
    }
}

TEST_F(StoreScreenshotTest, ATapOnTheFreeSpinOpensThePopupWhoseSpinOpensTheRoulette) {
    Start();
    RunTo(kFirstTap - 1);
    const ScriptedTap spin = TapAt(ExpectPixelBox("SpinButton", kWidth, kHeight), kFirstTap);
    RunTo(kSecondTap - 1, {spin});
    const ScriptedTap spinFree = TapAt(ExpectPixelBox("FreeSpinButton", kWidth, kHeight), kSecondTap);
    RunTo(kSecondTap + 30, {spinFree});
    EXPECT_TRUE(Shown<UI::RouletteCanvasWindow>(true));
    EXPECT_TRUE(Shown<UI::StoreCanvasWindow>(false));

    // The same taps in a real window: each lands where the replay found it,
    // and the reel shows.
    const fs::path shot = runner_.dir() / "roulette.png";
    const auto tap = [](const ScriptedTap& t) {
        return "--tap " + std::to_string(t.x) + "," + std::to_string(t.y) + "@" +
               std::to_string(t.frame) + " ";
    };
    const engine::test::DisplayRun run = runner_.Run(
        "--windowed 540x960 --window StoreCanvasWindow --frames 130 " + tap(spin) + tap(spinFree) +
            "--screenshot '" + shot.string() + "'",
        true, false);
    if (run.skipped) GTEST_SKIP() << run.reason;
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("lands on UI/Canvas/StoreCanvasWindow(Clone)/Sections/Viewport/"
                              "Content/FreeRoulette/SpinButton"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("/FreeRoulettePopup/Frame/Content/Spins/FreePanel/FreeSpinButton"),
              std::string::npos)
        << run.output;
    engine::ImageRgba image;
    ASSERT_TRUE(engine::ImageFile::Read(shot, image)) << run.output;
    // The reel's tiles (green, gold, purple and blue frames) fill its area.
    const PixelBox reel = ExpectPixelBox("ReelArea", kWidth, kHeight);
    EXPECT_GT(ShareOf(image, reel, [](Color32 p) { return HasHue(p, kGreen) || HasHue(p, kGold); }),
              0.1f);
}

}  // namespace
}  // namespace Brawnex::App::test
