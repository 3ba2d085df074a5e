#include "tests/devtools/gallery/PerformanceGallery.h"

#include <cmath>
#include <vector>

#include "devtools/metrics/PerformanceAnalytics.h"
#include "devtools/panel/DevMenu.h"

namespace Orvello::DevPanel::test {

namespace {

PerformanceGallery*& LastGallery() {
    static PerformanceGallery* gallery = nullptr;
    return gallery;
}

}  // namespace

PerformanceGallery* PerformanceGallery::Last() {
    return LastGallery();
}

void PerformanceGallery::SetWidgets() {
    DevPanel::DevMenu& menu = *DevMenu();
    if (!menu.FindSection(kSection)) return;
    LastGallery() = this;
    menu.BeginGroup(kSection);
    frames = FramesChartWidget::Create(menu, "Frames Info");
    // A wave, so the picture does not hang on the machine's frame rate.
    chart = ChartWidget::Create(menu, "Chart", std::function<std::vector<float>()>([] {
                                    std::vector<float> wave;
                                    for (int i = 0; i < 24; ++i)
                                        wave.push_back(45.0f + 15.0f * std::sin(i * 0.5f));
                                    return wave;
                                }));
    numeric = NumericMetricWidget::Create(menu, "Average FPS");
    menu.EndGroup();
    menu.TryAddOverlayWidget(overlay);
}

void PerformanceGallery::Draw() {
    if (chart) chart->RedrawUsingDataSource();
    using Module::General::Analytics::Performance::PerformanceAnalytics;
    if (numeric && PerformanceAnalytics::Instance())
        numeric->SetValue(PerformanceAnalytics::Instance()->FPSMetrics()->AverageFPS());
}

}  // namespace Orvello::DevPanel::test
