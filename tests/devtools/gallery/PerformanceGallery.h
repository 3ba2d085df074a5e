#pragma once
// The panel's performance readouts on a page of their own, and the floating
// FPS and RAM readout over it: the gallery program draws them in a window
// for the screenshot test, which replays the same frames headless to know
// where each one is.
//
// The run: as GalleryRun's, with this section first; the frame profiler
// reads a scripted clock (each reading kClockStep later than the one
// before), so every stored frame has 4 ms of update time and the bars have
// known heights; the frame before kShot draws the chart and writes the
// numeric readout, and kShot is the picture.

#include "devtools/panel/DevMenuBehaviour.h"
#include "devtools/widgets/ChartWidget.h"
#include "devtools/widgets/FramesChartWidget.h"
#include "devtools/widgets/NumericMetricWidget.h"
#include "devtools/widgets/SystemMetricWidget.h"

namespace Orvello::DevPanel::test {

class PerformanceGallery : public DevMenuBehaviour {
public:
    static constexpr const char* kSection = "Performance";

    static PerformanceGallery* Last();

    void SetWidgets() override;
    /// Draws the chart and writes the readout.
    void Draw();

    FramesChartWidget* frames = nullptr;
    ChartWidget* chart = nullptr;
    NumericMetricWidget* numeric = nullptr;
    SystemMetricWidget* overlay = nullptr;
};

struct PerformanceRun {
    static constexpr int kShot = 90;
    static constexpr double kClockStep = 0.004;  // s between two readings of the profiler's clock

    /// As GalleryRun::Prepare, with the performance page first and the
    /// profiler on the scripted clock.
    static void Prepare();
    /// Opens the panel (as GalleryRun does) and draws before the shot.
    static void BeforeFrame(int frame);
};

}  // namespace Orvello::DevPanel::test
