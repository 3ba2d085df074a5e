/*
 * Writes a frame rate that is refreshed over time and a memory figure that is set once.
 * `Initialize` fills the memory text, while `Start` fetches the frame data and subscribes
 * `Refresh` to the hub's event. `Refresh` then limits itself by comparing real time with
 * `nextUpdate`.
 */
#include "devtools/widgets/SystemMetricWidget.h"

#include <cmath>
#include <cstdio>

#include "devtools/metrics/PerformanceAnalytics.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/platform/SystemInfo.h"
#include "library/extensions/Extensions.h"

namespace Orvello::DevPanel {

using Module::General::Analytics::Performance::PerformanceAnalytics;

std::string SystemMetricWidget::MemoryColorHex(int megabytes) {
    // Both limits belong to the lower band: 2048 is red, 2049 to 3048 yellow, 3049 green.
    const engine::Color colour = megabytes <= LOW_MEMORY      ? engine::Color(1.0f, 0.0f, 0.0f)
                                 : megabytes <= MIDDLE_MEMORY ? engine::Color(1.0f, 0.92156863f,
                                                                              0.015686275f)
                                                              : engine::Color(0.0f, 1.0f, 0.0f);
    // Rounds rather than truncates, so yellow's 0.92156863 and 0.015686275 become 235 and 4,
    // giving "FFEB04".
    const auto channel = [](float c) { return static_cast<int>(std::lround(c * 255.0f)); };
    char hex[8];
    std::snprintf(hex, sizeof(hex), "%02X%02X%02X", channel(colour.r), channel(colour.g),
                  channel(colour.b));
    return hex;
}

std::string SystemMetricWidget::MemoryText(int megabytes) {
    return Module::General::SafeStringFormat(MEMORY_TEMPLATE, MemoryColorHex(megabytes), megabytes);
}

void SystemMetricWidget::SetUpdateRate(float rate) {
    // NaN also fails the comparison and becomes 0. A new interval counts from the next refresh,
    // since `nextUpdate` is left as it is.
    updateFrequency = rate > 0.0f ? rate : 0.0f;
}

void SystemMetricWidget::Initialize(int index) {
    OverlayWidget::Initialize(index);
    if (engine::Text* text = memoryText.get())
        text->SetText(MemoryText(engine::SystemInfo::systemMemorySize()));
}

void SystemMetricWidget::Start() {
    if (PerformanceAnalytics* hub = PerformanceAnalytics::Instance())
        frameDataProvider = hub->GetFrameDataProvider();
    updateFinished_ = PerformanceAnalytics::OnUpdateFinished().Subscribe([this] { Refresh(); });
}

void SystemMetricWidget::OnDestroy() {
    PerformanceAnalytics::OnUpdateFinished().Unsubscribe(updateFinished_);
}

void SystemMetricWidget::Refresh() {
    const float now = engine::Time::realtimeSinceStartup();
    if (now < nextUpdate || !frameDataProvider) return;
    const float average = frameDataProvider->AverageFrameTime();
    // A zero average, as before any frame is measured, shows 0.00 instead of dividing by zero;
    // 0.02 s shows 50.00.
    if (engine::Text* text = textFps.get())
        text->SetText(Module::General::Format(FPS_TEMPLATE, average > 0.0f ? 1.0f / average : 0.0f));
    // Counted from the actual refresh, so a late one moves the schedule on and missed intervals
    // are not caught up.
    nextUpdate = now + updateFrequency;
}

SystemMetricSaveData& SystemMetricWidget::SaveData() {
    // Created on first use and owned by the widget, so the returned reference must not outlive it.
    if (!saveData_) saveData_ = std::make_unique<SystemMetricSaveData>();
    return *saveData_;
}

}  // namespace Orvello::DevPanel
