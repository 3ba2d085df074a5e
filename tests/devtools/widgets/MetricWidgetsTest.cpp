// The chart and metric widgets made from their templates in a launched
// panel: the chart's normalising table and its drawing into a texture, the
// numeric readout's texts, the FPS and RAM readout's colour thresholds and
// update interval, the frame-rate readouts' refresh limit, the overlays'
// saved states and the memory bar.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "devtools/metrics/PerformanceAnalytics.h"
#include "devtools/widgets/ChartWidget.h"
#include "devtools/widgets/FramesChartWidget.h"
#include "devtools/widgets/NumericMetricWidget.h"
#include "devtools/widgets/OverlaySaveData.h"
#include "devtools/widgets/ProfilerMemoryBlock.h"
#include "devtools/widgets/SystemMetricWidget.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "tests/devtools/DevPanelFixture.h"

namespace Orvello::DevPanel::test {
namespace {

constexpr auto Warning = engine::LogLevel::Warning;
constexpr const char* kNoSource =
    "You have to set the data source before using RedrawUsingDataSource method.";

class MetricWidgets : public DevPanelFixture {
protected:
    // The first call launches the panel, opens it and begins the test section; later calls return
    // the same menu. The section is left open, so widgets created through this menu land in it
    // without further set-up.
    DevMenu& Menu() {
        if (!menu_) {
            menu_ = Launch();
            menu_->SwitchMenuState(true);
            menu_->BeginGroup(kTests);
        }
        return *menu_;
    }
    // A fatal assertion cannot be used in a function that returns a value, so this one only
    // records the failure. Callers must still assert that the pointer is not null before using it.
    ChartWidget* Chart() {
        ChartWidget* chart = ChartWidget::Create(Menu(), "Chart");
        EXPECT_NE(chart, nullptr);
        return chart;
    }

private:
    DevMenu* menu_ = nullptr;
};

// Each value becomes (value - min) / (max - min). When all values are equal the maximum is taken
// as min + 1, so 5, 5, 5 gives the range 5 to 6, zeros instead of a division by zero, and 5.5 in
// the middle. The labels show the range before normalising, with thousands separators and two
// decimals at most: the middle of 0.125 and 1234567.5 is 617283.8125, written "617,283.81".
TEST_F(MetricWidgets, NormalisingMapsTheValuesOntoZeroToOneAndLabelsTheRange) {
    ChartWidget* chart = Chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(chart->minValue.get(), nullptr);
    struct Case {
        std::vector<float> in, out;
        const char *min, *mid, *max;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c : {
             Case{{5, 5, 5}, {0, 0, 0}, "5", "5.5", "6"},
             // The NaN becomes 0 and so sets the minimum.
             Case{{2, nan, 4}, {0.5f, 0, 1}, "0", "2", "4"},
             Case{{-1, 3}, {0, 1}, "-1", "1", "3"},
             Case{{1234567.5f, 0.125f}, {1, 0}, "0.13", "617,283.81", "1,234,567.5"},
         }) {
        // The values are overwritten in place, so each case works on a copy of its constant input.
        std::vector<float> values = c.in;
        ASSERT_EQ(chart->NormalizeData(&values), &values) << "in place";
        for (size_t i = 0; i < values.size(); ++i) EXPECT_FLOAT_EQ(values[i], c.out[i]) << i;
        EXPECT_EQ(chart->minValue->text(), c.min);
        EXPECT_EQ(chart->midValue->text(), c.mid);
        EXPECT_EQ(chart->maxValue->text(), c.max);
    }
    // Null stays null; an empty array leaves the labels as they were.
    EXPECT_EQ(chart->NormalizeData(nullptr), nullptr);
    std::vector<float> empty;
    EXPECT_EQ(chart->NormalizeData(&empty), &empty);
    // This is still the maximum of the last table row, which shows that the empty array did not
    // touch the labels.
    EXPECT_EQ(chart->maxValue->text(), "1,234,567.5");
}

TEST_F(MetricWidgets, TheChartDrawsIntoANewTextureEachTimeAndNothingForNoPoints) {
    ChartWidget* chart = Chart();
    ASSERT_NE(chart, nullptr);
    std::vector<float> empty;
    chart->DrawPoints(empty);
    EXPECT_EQ(chart->Texture(), nullptr);

    // The range is 10 to 30, so 20 becomes (20 - 10) / 20 = 0.5. Callers that need the original
    // numbers after drawing must keep a copy.
    std::vector<float> points{10, 30, 20};
    chart->DrawPoints(points);
    EXPECT_EQ(points, (std::vector<float>{0, 1, 0.5f})) << "a float array is normalised in place";
    const std::shared_ptr<engine::Texture2D> first = chart->Texture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width, 512);
    EXPECT_EQ(first->height, 512);
    EXPECT_EQ(chart->rawImage->texture(), first);
    EXPECT_EQ(chart->material, nullptr) << "the material lives for one drawing";
    // The last point (half the height, at 5/6 of the width) is painted in
    // the point colour; a corner far from every point and line is not.
    const engine::Color32 dot = first->appliedPixels()[256 * 512 + 427];
    // The index picks row 256 and column 427, since 5/6 of 512 is about 426.7. The thresholds sit
    // below 255 to leave room for blending at the dot.
    EXPECT_GT(dot.a, 200);
    EXPECT_GT(dot.r, 200);
    EXPECT_GT(dot.g, 200);
    EXPECT_EQ(first->appliedPixels()[511 * 512 + 0].a, 0);

    chart->DrawPoints(std::vector<int>{1, 2, 3});
    // The shared pointer held in first keeps the old texture alive, so a new one cannot reuse its
    // address and make this comparison fail by chance.
    EXPECT_NE(chart->Texture(), first) << "each drawing replaces the texture";
    EXPECT_EQ(chart->maxValue->text(), "3");
    // This value does not fit in 32 bits, so it checks the 64-bit overload. It is 13,671,875 x
    // 512, which a float holds exactly, so the label shows no rounding.
    chart->DrawPoints(std::vector<int64_t>{7'000'000'000, 0});
    EXPECT_EQ(chart->maxValue->text(), "7,000,000,000");
}

TEST_F(MetricWidgets, RedrawingWithoutASourceIsWarnedOfAndASourceIsNormalised) {
    ChartWidget* chart = Chart();
    NumericMetricWidget* numeric = NumericMetricWidget::Create(Menu(), "Number");
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(numeric, nullptr);
    chart->RedrawUsingDataSource();
    numeric->RedrawUsingDataSource();
    // One warning comes from each of the two widgets, and neither draws or writes anything.
    EXPECT_EQ(log().Count(Warning), 2u);
    EXPECT_TRUE(log().Contains(Warning, kNoSource));
    EXPECT_EQ(chart->Texture(), nullptr);
    EXPECT_EQ(numeric->Text(), "");

    chart->SetDataSource(std::function<std::vector<int>()>([] { return std::vector<int>{4, 8}; }));
    chart->RedrawUsingDataSource();
    EXPECT_NE(chart->Texture(), nullptr);
    EXPECT_EQ(chart->minValue->text(), "4");
    // After a redraw the data source's values are held as normalised floats, while the labels keep
    // the original range of 4 to 8.
    EXPECT_EQ(chart->dataSource(), (std::vector<float>{0, 1}));
}

TEST_F(MetricWidgets, TheNumericReadoutWritesFloatsWithTwoDecimalsAtMost) {
    NumericMetricWidget* numeric = NumericMetricWidget::Create(Menu(), "Number");
    ASSERT_NE(numeric, nullptr);
    numeric->SetValue(3.14159f);
    EXPECT_EQ(numeric->Text(), "3.14");
    numeric->SetValue(2.0f);
    EXPECT_EQ(numeric->Text(), "2");
    numeric->SetValue(42);
    EXPECT_EQ(numeric->Text(), "42");
    int calls = 0;
    // The counter is raised before it is added, so the first reading gives 1.5 and a second would
    // give 2.5. The final text thus also shows that one redraw reads the source once.
    numeric->SetDataSource(std::function<float()>([&] { return 0.5f + static_cast<float>(++calls); }));
    EXPECT_EQ(calls, 0) << "read on redraw only";
    numeric->RedrawUsingDataSource();
    EXPECT_EQ(numeric->Text(), "1.5");
}

// Both limits belong to the lower band: up to 2048 is red, 2049 to 3048 is yellow, and anything
// above is green. The functions are static, so no panel is launched.
TEST(SystemMetricText, TheRamColourTurnsAtTheTwoThresholds) {
    struct Case {
        int megabytes;
        const char* hex;
    };
    for (const Case& c : {Case{1024, "FF0000"}, Case{2048, "FF0000"}, Case{2049, "FFEB04"},
                          Case{3048, "FFEB04"}, Case{3049, "00FF00"}, Case{24000, "00FF00"}})
        EXPECT_EQ(SystemMetricWidget::MemoryColorHex(c.megabytes), c.hex) << c.megabytes;
    EXPECT_EQ(SystemMetricWidget::MemoryText(3000), "RAM <color=#FFEB04>3000</color> mb");
}

TEST_F(MetricWidgets, TheFpsAndRamOverlayRefreshesOncePerIntervalOfTheHubsSampling) {
    SystemMetricWidget* overlay = nullptr;
    ASSERT_TRUE(Menu().TryAddOverlayWidget(overlay));
    using Module::General::Analytics::Performance::PerformanceAnalytics;
    ASSERT_NE(PerformanceAnalytics::Instance(), nullptr);
    EXPECT_EQ(overlay->memoryText->text(),
              SystemMetricWidget::MemoryText(engine::SystemInfo::systemMemorySize()))
        << "written once, when the overlay is added";
    EXPECT_EQ(overlay->updateFrequency, 1.0f);
    // A negative rate is clamped to 0.
    overlay->SetUpdateRate(-1.0f);
    EXPECT_EQ(overlay->updateFrequency, 0.0f);
    overlay->SetUpdateRate(0.5f);
    // The first text is written within two frames, without waiting for a full interval: 1 / 0.02
    // gives 50.
    RunFrames(2, 0.02f);
    EXPECT_EQ(overlay->textFps->text(), "<color=#80FF00>50.00</color> FPS");
    // Within the half second the text stays, though the rate changes.
    RunFrames(20, 0.01f);
    EXPECT_EQ(overlay->textFps->text(), "<color=#80FF00>50.00</color> FPS");
    // Together with the 20 frames before, this makes 0.6 s at 0.01 s a frame, past the half-second
    // interval, so the new rate of 100 is written.
    RunFrames(40, 0.01f);
    EXPECT_EQ(overlay->textFps->text(), "<color=#80FF00>100.00</color> FPS");
    // While the hub is off nothing is refreshed.
    PerformanceAnalytics::SetActive(false);
    // These frames last 1.2 s, more than two intervals, so the unchanged text is due to the hub
    // being off and not to the limit.
    RunFrames(60, 0.02f);
    EXPECT_EQ(overlay->textFps->text(), "<color=#80FF00>100.00</color> FPS");
    // The switch is static and not part of this widget, so it is turned back on before the test
    // ends.
    PerformanceAnalytics::SetActive(true);
}

TEST_F(MetricWidgets, TheFrameRateReadoutsWriteTheTwentyFrameAverageOnceASecond) {
    FramesChartWidget* docked = FramesChartWidget::Create(Menu(), "Frames Info");
    FramesChartFloatingWidget* floating = nullptr;
    ASSERT_NE(docked, nullptr);
    ASSERT_TRUE(Menu().TryAddOverlayWidget(floating));
    RunFrames(60, 0.02f);
    EXPECT_EQ(docked->textFps->text(), "FPS: 50.00");
    EXPECT_EQ(floating->textFps->text(), "FPS: 50.00");
    RunFrames(30, 0.025f);  // 0.75 s: within a second of the last writing
    EXPECT_EQ(docked->textFps->text(), "FPS: 50.00");
    EXPECT_EQ(floating->textFps->text(), "FPS: 50.00");
    // Another 0.25 s brings the total to a full second since the change of speed, so a writing
    // falls due. The last twenty frames all took 0.025 s by then, which gives 40.
    RunFrames(10, 0.025f);
    EXPECT_EQ(docked->textFps->text(), "FPS: 40.00");
    EXPECT_EQ(floating->textFps->text(), "FPS: 40.00");
    // The docked readout steps on its own: it goes on with the hub off.
    using Module::General::Analytics::Performance::PerformanceAnalytics;
    PerformanceAnalytics::SetActive(false);
    RunFrames(60, 0.02f);
    EXPECT_EQ(floating->textFps->text(), "FPS: 40.00");
    // Both texts are cleared because the docked readout is about to write the same "40.00" again;
    // without this, a fresh writing could not be told from an old one.
    docked->textFps->SetText("");
    floating->textFps->SetText("");
    RunFrames(60, 0.02f);
    EXPECT_EQ(docked->textFps->text(), "FPS: 40.00") << "the profiler's last average";
    EXPECT_EQ(floating->textFps->text(), "");
    PerformanceAnalytics::SetActive(true);
}

TEST_F(MetricWidgets, OverlayStatesStartWithTheirDefaultsAndSaveOnEveryChange) {
    // Stored states are removed first, so the values below are the defaults and not something
    // saved earlier.
    engine::PlayerPrefs::DeleteAll();
    {
        SystemMetricSaveData state;
        EXPECT_EQ(state.PrefsKey(), "SystemMetricWidget");
        EXPECT_TRUE(engine::PlayerPrefs::HasKey("SystemMetricWidget")) << "stored when made";
        EXPECT_TRUE(state.IsFirstSave());
        EXPECT_TRUE(state.IsActive());
        EXPECT_FALSE(state.IsDrag());
        EXPECT_FLOAT_EQ(state.SizeFactor(), 1.0f);
        EXPECT_FLOAT_EQ(state.UpdateRate(), 0.1f);
        // The setters are followed by no explicit save. The object goes out of scope right after,
        // so the values read back below can only come from the preferences.
        state.SetUpdateRate(0.25f);
        state.SetPosition({10, -20, 0});
        state.SetIsActive(false);
    }
    SystemMetricSaveData again;
    EXPECT_FLOAT_EQ(again.UpdateRate(), 0.25f);
    EXPECT_FLOAT_EQ(again.Position().x, 10.0f);
    EXPECT_FLOAT_EQ(again.Position().y, -20.0f);
    EXPECT_FALSE(again.IsActive());
    const std::string stored = engine::PlayerPrefs::GetString("SystemMetricWidget");
    // The stored text carries this type name, which makes the name part of the saved format.
    EXPECT_NE(stored.find("Orvello.DevPanel.SystemMetricWidget+SystemMetricSaveData+Data"),
              std::string::npos)
        << stored;

    FramesChartSaveData frames;
    EXPECT_EQ(frames.PrefsKey(), "FramesChartWidget");
    frames.SetIsDrag(true);
    frames.SetSizeFactor(2.0f);
    FramesChartSaveData framesAgain;
    EXPECT_TRUE(framesAgain.IsDrag());
    EXPECT_FLOAT_EQ(framesAgain.SizeFactor(), 2.0f);
    // Changing the drag state and the size leaves the first-save mark set, even after reloading.
    EXPECT_TRUE(framesAgain.IsFirstSave());
}

TEST_F(MetricWidgets, TheMemoryBarShowsReservedAndUsedMegabytes) {
    FramesChartWidget* docked = FramesChartWidget::Create(Menu(), "Frames Info");
    ASSERT_NE(docked, nullptr);
    auto* block = docked->GetComponentInChildren<ProfilerMemoryBlock>();
    ASSERT_NE(block, nullptr);
    RunFrames(2);
    // Held while the bar refreshes: at least 8 MB more of the heap in use.
    std::vector<char> held(8 << 20, 1);
    block->TriggerRefresh();
    // The slider's maximum is the reserved memory and its value the used part, both in megabytes.
    const float reserved = block->Slider->maxValue();
    // Reading an element of the buffer in the message keeps it in use beyond the refresh. Its
    // size, 8 << 20 bytes, is the 8 MB expected here as a minimum.
    EXPECT_GE(block->Slider->value(), 8.0f) << static_cast<int>(held[held.size() / 2]);
    EXPECT_LE(block->Slider->value(), reserved);
    EXPECT_EQ(block->TotalAllocatedText->text(),
              "Reserved: <color=#FFFFFF>" + std::to_string(static_cast<int>(reserved)) +
                  "</color>MB");
    // The text drops the fraction, as the cast to int does, so the expected string is built from
    // the slider's own value.
    EXPECT_EQ(block->CurrentUsedText->text(),
              "<color=#FFFFFF>" + std::to_string(static_cast<int>(block->Slider->value())) +
                  "</color>MB");
    // The clean-up hands free heap back, waits for the frame's end and refreshes.
    block->TotalAllocatedText->SetText("");
    block->TriggerCleanup();
    RunFrames(1);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix. The number is left out because the clean-up may change the reserved amount.
    EXPECT_EQ(block->TotalAllocatedText->text().rfind("Reserved: <color=#FFFFFF>", 0), 0u)
        << block->TotalAllocatedText->text();
}

}  // namespace
}  // namespace Orvello::DevPanel::test
