#pragma once
// The panel's performance readouts on a page of their own, and the floating
// FPS and RAM readout over it: the gallery program draws them in a window
// for the screenshot test, which replays the same frames headless to know
// where each one is. The run is GalleryRun's with this section first and one
// picture at kShot.

#include "devtools/panel/DevMenuBehaviour.h"
#include "devtools/widgets/ChartWidget.h"
#include "devtools/widgets/FramesChartWidget.h"
#include "devtools/widgets/NumericMetricWidget.h"
#include "devtools/widgets/SystemMetricWidget.h"

namespace Orvello::DevPanel::test {

class PerformanceGallery : public DevMenuBehaviour {
public:
    static constexpr const char* kSection = "Performance";
    static constexpr int kShot = 90;

    static PerformanceGallery* Last();

    void SetWidgets() override;
    /// Draws the chart and writes the readout (the frame before the shot).
    void Draw();

    FramesChartWidget* frames = nullptr;
    ChartWidget* chart = nullptr;
    NumericMetricWidget* numeric = nullptr;
    SystemMetricWidget* overlay = nullptr;
};

}  // namespace Orvello::DevPanel::test
