// The match search as a player reaches it: tap to start on the menu shows
// the searching screen (the lit fighter slots under their counter, the arena
// reel with the Factory's pictures in its gold track), and the battle then
// begins (the line the run prints).

#include <gtest/gtest.h>

#include <string>

#include "tests/app/MenuScreenFixture.h"
#include "tests/support/ScreenBoxes.h"

namespace Brawnex::App::test {
namespace {

using engine::test::HasHue;
using engine::test::PixelBox;
using engine::test::ShareOf;
using engine::Color32;

// 540 x 960: the yellow tap-to-start panel, the first fighter slot, the
// counter and the reel (from the window templates' layout).
constexpr const char* kStartTap = "270,772";
constexpr PixelBox kFirstSlot{40, 360, 100, 420}, kCounter{230, 320, 310, 360},
    kReel{22, 536, 518, 682}, kReelGround{40, 608, 500, 664};
constexpr float kGold = 40, kBlue = 212, kBrown = 25;

class MatchSearchScreenTest : public MenuScreenFixture {
protected:
    MatchSearchScreenTest() : MenuScreenFixture(130) {}
};

TEST_F(MatchSearchScreenTest, TapToStartShowsTheSearchAndTheBattleThenBegins) {
    const engine::ImageRgba image =
        Shoot(std::string("--tap ") + kStartTap + "@20", "search.png", false);
    if (skipped_) GTEST_SKIP() << "no X server";
    if (HasFatalFailure()) return;
    EXPECT_NE(output_.find("lands on UI/Canvas/MainMenuCanvasWindow(Clone)/StartGamePanel"),
              std::string::npos)
        << output_;
    auto white = [](Color32 p) { return p.r > 225 && p.g > 225 && p.b > 225; };
    EXPECT_GE(ShareOf(image, kCounter, white), 0.08f) << "the lit/total counter";
    EXPECT_GE(ShareOf(image, kFirstSlot, [](Color32 p) { return HasHue(p, kBlue); }), 0.4f)
        << "the first fighter is found";
    EXPECT_GE(ShareOf(image, kReel, [](Color32 p) { return HasHue(p, kGold); }), 0.1f)
        << "the reel's track";
    EXPECT_GE(ShareOf(image, kReelGround, [](Color32 p) { return HasHue(p, kBrown); }), 0.15f)
        << "the Factory's pictures";

    // Headless, the same tap leads into the battle.
    const engine::test::DisplayRun run = runner_.Run(
        "--headless --window MainMenuCanvasWindow --tap 540,1545@40 --frames 700", false, false);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("brawler: battle begun in Factory with 6 fighters"),
              std::string::npos)
        << run.output;
}

}  // namespace
}  // namespace Brawnex::App::test
