// The developer panel in the game as a tester opens it: the brawler program
// (a build with the developer tools) in a window under a virtual X server,
// four fingers put down at once by scripted taps, then a tap on the second
// tab. The panel laid out here on the same screen tells where its parts are;
// the picture must show the panel over the game with the second tab selected.
//
// Skipped, with the reason, only when no X server can be started at all.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/draw/ImageFile.h"
#include "tests/devtools/DevPanelFixture.h"
#include "tests/support/VirtualDisplay.h"

namespace Orvello::DevPanel::test {
namespace {

namespace fs = std::filesystem;
using engine::Color32;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFingersFrame = 20;
constexpr int kTabFrame = 30;
constexpr int kFrames = 40;

class GamePanelScreenshot : public DevPanelFixture {
protected:
    ~GamePanelScreenshot() override {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }

    /// "--tap X,Y@FRAME" at a screen point (origin bottom left) of the panel.
    static std::string Tap(engine::Vector2 at, int frame) {
        return " --tap " + std::to_string(std::lround(at.x)) + "," +
               std::to_string(std::lround(kHeight - at.y)) + "@" + std::to_string(frame);
    }

    fs::path dir_;
};

bool Shows(const engine::ImageRgba& image, engine::Vector2 at, Color32 colour) {
    const Color32 seen = image.At(static_cast<int>(at.x), kHeight - 1 - static_cast<int>(at.y));
    return std::abs(seen.r - colour.r) <= 3 && std::abs(seen.g - colour.g) <= 3 &&
           std::abs(seen.b - colour.b) <= 3;
}

/// Just inside an element's lower left corner, `up` pixels above its edge.
engine::Vector2 Inside(const engine::Component& c, float up = 4.0f) {
    const auto corners = c.gameObject()->GetComponent<engine::RectTransform>()->worldCorners();
    return {corners[0].x + 5.0f, corners[0].y + up};
}

TEST_F(GamePanelScreenshot, FourFingersOpenThePanelOverTheGameAndATapPicksATab) {
    // The panel's layout on the game's screen, as its data gives it.
    engine::Screen::SetSize(kWidth, kHeight);
    DevMenu* menu = Launch(/*testSection=*/false);
    ASSERT_NE(menu, nullptr);
    menu->SwitchMenuState(true);
    RunFrames(1);
    const TabControl& tabs = *menu->tabControl;
    const TabButton& first = *tabs.tabsButtons[0];
    const TabButton& second = *tabs.tabsButtons[1];
    const engine::Vector2 secondTab = Centre(&second);

    std::string taps;
    for (int finger = 0; finger < 4; ++finger)
        taps += Tap({200.0f + 200.0f * static_cast<float>(finger), 300.0f}, kFingersFrame);
    taps += Tap(secondTab, kTabFrame);
    dir_ = fs::temp_directory_path() / ("brawler-game-panel-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const fs::path shot = dir_ / "shot.png";
    const std::string app = std::string("'") + BRAWLER_APP_PATH + "' --windowed " +
                            std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                            " --frames " + std::to_string(kFrames) + taps + " --screenshot '" +
                            shot.string() + "' --save '" + (dir_ / "prefs.db").string() +
                            "' --data '" + engine::test::DataDir().string() + "'";
    const engine::test::DisplayRun run =
        engine::test::RunUnderVirtualDisplay(app, kWidth, kHeight, dir_ / "app.log");
    if (run.skipped) GTEST_SKIP() << run.reason;
    ASSERT_EQ(run.status, 0) << "The game failed under the virtual X server:\n" << run.output;
    engine::ImageRgba image;
    ASSERT_TRUE(engine::ImageFile::Read(shot, image)) << run.output;
    ASSERT_EQ(image.width, kWidth);

    EXPECT_TRUE(Shows(image, Inside(*menu->topPanel), Color32{92, 85, 95, 255}));
    EXPECT_TRUE(Shows(image, Inside(*menu->closeButton), Color32{199, 71, 71, 255}));
    EXPECT_TRUE(Shows(image, Inside(*menu->background, 60.0f), Color32{115, 109, 117, 255}));
    // The second tab's marker shows, the first tab's does not.
    EXPECT_TRUE(Shows(image, Inside(second, 2.0f), Color32{245, 194, 66, 255})) << run.output;
    EXPECT_TRUE(Shows(image, Inside(first, 2.0f), Color32{84, 79, 92, 255}));
}

}  // namespace
}  // namespace Orvello::DevPanel::test
