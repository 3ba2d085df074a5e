/*
 * Shows the frame rate as text from the performance hub's frame data, in a page widget and in a
 * floating one. Both fetch the provider once in Start, and both throttle Refresh with nextUpdate;
 * they differ in what triggers it, the widget's own Update or the hub's event.
 */
#include "devtools/widgets/FramesChartWidget.h"

#include "devtools/metrics/PerformanceAnalytics.h"
#include "devtools/panel/DevMenu.h"
#include "devtools/panel/GroupWidget.h"
#include "engine/core/Time.h"
#include "library/extensions/Extensions.h"

namespace Orvello::DevPanel {

using Module::General::Analytics::Performance::IFrameDataProvider;
using Module::General::Analytics::Performance::PerformanceAnalytics;

namespace {

IFrameDataProvider* HubFrames() {
    PerformanceAnalytics* hub = PerformanceAnalytics::Instance();
    return hub ? hub->GetFrameDataProvider() : nullptr;
}

}  // namespace

std::string FramesText(const IFrameDataProvider& frames) {
    const float average = frames.AverageFrameTime();
    // An average of 0.02 s gives "FPS: 50.00"; an average of zero shows 0 instead of dividing by
    // it.
    return Module::General::Format("FPS: {0:0.00}", average > 0.0f ? 1.0f / average : 0.0f);
}

FramesChartWidget* FramesChartWidget::Create(DevMenu& devMenu, std::string_view label,
                                             GroupWidget* group) {
    FramesChartWidget* widget = devMenu.AddWidget<FramesChartWidget>(label);
    if (widget && group) group->AddNestedWidget(widget);
    return widget;
}

void FramesChartWidget::Start() {
    frameDataProvider = HubFrames();
}

void FramesChartWidget::Update() {
    if (engine::Time::realtimeSinceStartup() > nextUpdate) Refresh();
}

void FramesChartWidget::Refresh() {
    const float now = engine::Time::realtimeSinceStartup();
    // Refresh is public, so it checks the time itself and an early call from outside changes
    // nothing.
    if (now < nextUpdate || !frameDataProvider) return;
    if (engine::Text* text = textFps.get()) text->SetText(FramesText(*frameDataProvider));
    // Counted from this refresh, not from the planned time: with an interval of 1 s, a refresh at
    // 10.3 allows the next at 11.3.
    nextUpdate = now + UpdateFrequency;
}

void FramesChartFloatingWidget::Start() {
    frameDataProvider = HubFrames();
    updateFinished_ = PerformanceAnalytics::OnUpdateFinished().Subscribe([this] { Refresh(); });
}

void FramesChartFloatingWidget::OnDestroy() {
    // The handler captures this, so it has to be removed before the widget goes away.
    PerformanceAnalytics::OnUpdateFinished().Unsubscribe(updateFinished_);
}

void FramesChartFloatingWidget::Refresh() {
    const float now = engine::Time::realtimeSinceStartup();
    if (now < nextUpdate || !frameDataProvider) return;
    if (engine::Text* text = textFps.get()) text->SetText(FramesText(*frameDataProvider));
    nextUpdate = now + UpdateFrequency;
}

FramesChartSaveData& FramesChartFloatingWidget::SaveData() {
    // Created on first request and owned by the widget, so the returned reference is valid only as
    // long as the widget lives.
    if (!saveData_) saveData_ = std::make_unique<FramesChartSaveData>();
    return *saveData_;
}

}  // namespace Orvello::DevPanel
