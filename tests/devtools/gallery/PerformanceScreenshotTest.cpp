// The performance page as a tester sees it: the gallery program draws the
// frames readout with its frame-time graph, the chart, the numeric readout
// and the floating FPS and RAM readout in a window under a virtual X server.
// The same frames run headless here tell where each part is and what each
// bar holds; the picture must show every visible bar's update and other
// segments in their colours with the gaps between them, the reference line,
// the chart's points and line, and the FPS and RAM figures in their colours.
//
// Skipped, with the reason, only when no X server can be started at all.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "devtools/metrics/PerformanceAnalytics.h"
#include "devtools/widgets/ProfilerGraphControl.h"
#include "engine/draw/ImageFile.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/RawImage.h"
#include "tests/devtools/DevPanelFixture.h"
#include "tests/devtools/gallery/PerformanceGallery.h"
#include "tests/devtools/gallery/WidgetGallery.h"
#include "tests/support/VirtualDisplay.h"

namespace Orvello::DevPanel::test {
namespace {

namespace fs = std::filesystem;
using engine::Color32;

// The template's colours (scripts/make_dev_panel.py).
constexpr Color32 kUpdate{92, 194, 107, 255};
constexpr Color32 kOther{245, 158, 56, 255};
constexpr Color32 kField{64, 59, 69, 255};
constexpr Color32 kAxis{140, 137, 143, 255};  // white at 0.4 over the field
constexpr Color32 kFps{128, 255, 0, 255};
constexpr Color32 kPoint{255, 235, 4, 255};

bool Near(Color32 a, Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

/// An element's box on the picture: pixels, y from the top.
struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
};

Box BoxOf(const engine::Component& c) {
    const auto corners = c.gameObject()->GetComponent<engine::RectTransform>()->worldCorners();
    return {corners[0].x, GalleryRun::kHeight - corners[2].y, corners[2].x,
            GalleryRun::kHeight - corners[0].y};
}

int Count(const engine::ImageRgba& image, const Box& box, Color32 colour, int tolerance) {
    int n = 0;
    for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
        for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x)
            if (Near(image.At(x, y), colour, tolerance)) ++n;
    return n;
}

struct Probe {
    std::string what;
    int x = 0, y = 0;  // pixels, y from the top
    Color32 colour;
};

class PerformanceScreenshot : public DevPanelFixture {
protected:
    ~PerformanceScreenshot() override {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }

    void Shoot(engine::ImageRgba& shot) {
        dir_ = fs::temp_directory_path() / ("brawler-performance-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const fs::path file = dir_ / "performance.png";
        const std::string program = std::string("env BRAWLER_DATA='") +
                                    engine::test::DataDir().string() + "' '" +
                                    BRAWLER_GALLERY_PATH + "' --performance '" + file.string() + "'";
        const engine::test::DisplayRun run = engine::test::RunUnderVirtualDisplay(
            program, GalleryRun::kWidth, GalleryRun::kHeight, dir_ / "gallery.log");
        if (run.skipped) GTEST_SKIP() << run.reason;
        ASSERT_EQ(run.status, 0) << "The gallery failed under the virtual X server:\n"
                                 << run.output;
        ASSERT_TRUE(engine::ImageFile::Read(file, shot)) << run.output;
        ASSERT_EQ(shot.width, GalleryRun::kWidth);
        ASSERT_EQ(shot.height, GalleryRun::kHeight);
    }

    fs::path dir_;
};

TEST_F(PerformanceScreenshot, TheFrameGraphsBarsTheChartAndTheFpsAndRamReadout) {
    engine::ImageRgba shot;
    Shoot(shot);
    if (IsSkipped() || HasFatalFailure()) return;

    // The same run headless, up to the picture's frame.
    engine::Screen::SetSize(GalleryRun::kWidth, GalleryRun::kHeight);
    PerformanceRun::Prepare();
    for (int frame = 1; frame <= PerformanceRun::kShot; ++frame) {
        PerformanceRun::BeforeFrame(frame);
        RunFrames(1, GalleryRun::kFrameTime);
    }
    const PerformanceGallery* g = PerformanceGallery::Last();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->frames, nullptr);
    ASSERT_NE(g->overlay, nullptr);
    auto* graph = g->frames->GetComponentInChildren<ProfilerGraphControl>();
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(graph->frameDataProvider, nullptr);

    // Where the bars are, from the graph's own rectangle (units) and box (pixels).
    const Box box = BoxOf(*graph);
    const engine::Rect r = graph->GetComponent<engine::RectTransform>()->rect();
    const float scale = (box.right - box.left) / r.width;  // pixels per unit
    const float perSecond = (r.height - 2.0f * static_cast<float>(graph->VerticalPadding)) * 60.0f;
    const auto& frames = graph->frameDataProvider->FrameBuffer();
    const int visible = ProfilerGraphControl::CalculateVisibleDataPointCount(r.width);
    ASSERT_EQ(visible, static_cast<int>(std::lround(r.width / 20.0f)));
    ASSERT_GT(frames.Count(), visible);
    const auto at = [&](float x, float y) {  // units from the graph's lower left
        return std::pair<int, int>(static_cast<int>(box.left + x * scale),
                                   static_cast<int>(box.bottom - y * scale));
    };
    std::vector<Probe> probes;
    for (int i = 0; i < visible; ++i) {
        const auto& frame = frames[frames.Count() - 1 - i];
        const float update = static_cast<float>(frame.UpdateTime) * perSecond;
        const float other = static_cast<float>(frame.OtherTime) * perSecond;
        ASSERT_GE(update, 20.0f) << "the scripted clock gives every frame 4 ms of update";
        ASSERT_GE(other, 20.0f);
        ASSERT_LT(frame.RenderTime * perSecond, 4.0) << "no camera draws the panel alone";
        const float left = r.width - 20.0f * static_cast<float>(i) - 20.0f;
        auto [x, y] = at(left + 7.0f, (2.0f + update) / 2.0f);
        probes.push_back({"bar " + std::to_string(i) + " update", x, y, kUpdate});
        std::tie(x, y) = at(left + 7.0f, update + (2.0f + other) / 2.0f);
        probes.push_back({"bar " + std::to_string(i) + " other", x, y, kOther});
        std::tie(x, y) = at(left + 17.0f, update / 2.0f);
        probes.push_back({"gap after bar " + std::to_string(i), x, y, kField});
    }
    // The reference line at the top of the scale (1/60 s), between two bars.
    {
        auto [x, y] = at(r.width - 3.0f, (1.0f / 60.0f) * perSecond);
        probes.push_back({"the 60 FPS line", x, y, kAxis});
    }
    for (const Probe& p : probes) {
        const Color32 seen = shot.At(p.x, p.y);
        EXPECT_TRUE(Near(seen, p.colour, 4)) << p.what << " at (" << p.x << ", " << p.y
                                             << ") shows " << int(seen.r) << ", " << int(seen.g)
                                             << ", " << int(seen.b);
    }

    // The floating readout's figures in their colours; the device's memory
    // decides the RAM colour.
    const std::string hex = SystemMetricWidget::MemoryColorHex(engine::SystemInfo::systemMemorySize());
    const Color32 ram{static_cast<uint8_t>(std::stoi(hex.substr(0, 2), nullptr, 16)),
                      static_cast<uint8_t>(std::stoi(hex.substr(2, 2), nullptr, 16)),
                      static_cast<uint8_t>(std::stoi(hex.substr(4, 2), nullptr, 16)), 255};
    EXPECT_EQ(g->overlay->textFps->text(), "<color=#80FF00>60.00</color> FPS");
    EXPECT_GT(Count(shot, BoxOf(*g->overlay->textFps), kFps, 8), 60) << "the FPS figure";
    EXPECT_GT(Count(shot, BoxOf(*g->overlay->memoryText), ram, 8), 60) << "the RAM figure in #" << hex;
    EXPECT_EQ(g->frames->textFps->text(), "FPS: 60.00");

    // The chart's yellow points and red line, drawn into its texture.
    ASSERT_NE(g->chart->rawImage.get(), nullptr);
    const Box chart = BoxOf(*g->chart->rawImage);
    EXPECT_GT(Count(shot, chart, kPoint, 30), 200) << "the chart's points";
    EXPECT_GT(Count(shot, chart, Color32{230, 0, 0, 255}, 60), 60) << "the chart's line";
}

}  // namespace
}  // namespace Orvello::DevPanel::test
