/*
 * Builds a panel page of performance widgets and drives it through a repeatable run. Prepare
 * registers the page's behaviour and inserts its section before the panel is created; SetWidgets
 * then fills that section and publishes the page through a static pointer. BeforeFrame finds the
 * page by that pointer and has it draw its values.
 */
#include "tests/devtools/gallery/PerformanceGallery.h"

#include <cmath>
#include <functional>
#include <vector>

#include "devtools/DevToolsTypes.h"
#include "devtools/metrics/FrameProfiler.h"
#include "devtools/metrics/PerformanceAnalytics.h"
#include "devtools/panel/DevMenu.h"
#include "devtools/panel/RegisterDevMenuBehaviour.h"
#include "devtools/panel/SectionsCollection.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "library/LibraryTypes.h"
#include "library/singletons/SelfInstancingMono.h"
#include "tests/devtools/gallery/WidgetGallery.h"

namespace Orvello::DevPanel::test {

namespace {

using Module::General::Analytics::Performance::FrameProfiler;
using Module::General::Analytics::Performance::PerformanceAnalytics;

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
    // Leaving here keeps Last() as it was and the widget pointers null, which Draw allows for.
    if (!menu.FindSection(kSection)) return;
    LastGallery() = this;
    menu.BeginGroup(kSection);
    frames = FramesChartWidget::Create(menu, "Frames Info");
    // A wave, so the picture does not hang on the machine's frame rate.
    chart = ChartWidget::Create(menu, "Chart", std::function<std::vector<float>()>([] {
                                    std::vector<float> wave;
                                    // Starts at 45 for i = 0, peaks near 60 at i = 3 and dips to
                                    // about 30 at i = 9.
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
    if (numeric && PerformanceAnalytics::Instance())
        numeric->SetValue(PerformanceAnalytics::Instance()->FPSMetrics()->AverageFPS());
}

void PerformanceRun::Prepare() {
    engine::RegisterEngineTypes();
    Module::General::RegisterLibraryTypes();
    Brawnex::DevMenu::RegisterDevToolsTypes();
    RegisterDevMenuBehaviour<PerformanceGallery>("Tests.DevPanel.PerformanceGallery");
    // Drops the page of an earlier run, so Last() stays null until SetWidgets finds its section in
    // this one.
    LastGallery() = nullptr;
    if (auto sections = engine::Assets::Load<SectionsCollection>("DevPanel/Sections")) {
        Section section;
        section.name = PerformanceGallery::kSection;
        sections->items.insert(sections->items.begin(), section);
    }
    Brawnex::DevMenu::PlaceDevMenu();
    Module::General::SelfInstancingMono::CreateInstances();
    // Comes after CreateInstances, as the hub must exist by then. The lambda keeps its own time,
    // so readings run 0.004, 0.008, 0.012 and so on, whatever the machine's speed.
    if (PerformanceAnalytics* hub = PerformanceAnalytics::Instance())
        if (auto* profiler = dynamic_cast<FrameProfiler*>(hub->GetFrameDataProvider()))
            profiler->SetClock([now = 0.0]() mutable { return now += kClockStep; });
}

void PerformanceRun::BeforeFrame(int frame) {
    GalleryRun::BeforeFrame(frame);
    if (frame == kShot - 1)
        if (PerformanceGallery* gallery = PerformanceGallery::Last()) gallery->Draw();
}

}  // namespace Orvello::DevPanel::test
