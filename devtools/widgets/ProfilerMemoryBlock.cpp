/*
 * Shows how much memory is reserved and used, on a slider and in two texts. `Refresh` does the
 * reading and writing; it runs when the block is enabled, on request, after a clean-up, and from
 * the hub's event at most once a second.
 */
#include "devtools/widgets/ProfilerMemoryBlock.h"

#include "devtools/metrics/PerformanceAnalytics.h"
#include "engine/core/Time.h"
#include "engine/profiling/ProfilerCounters.h"
#include "library/extensions/Extensions.h"

namespace Orvello::DevPanel {

using Module::General::Analytics::Performance::PerformanceAnalytics;

void ProfilerMemoryBlock::Awake() {
    updateFinished_ = PerformanceAnalytics::OnUpdateFinished().Subscribe([this] {
        const float now = engine::Time::realtimeSinceStartup();
        // Only this handler moves `lastRefresh`, so a refresh from `OnEnable` or a trigger does
        // not delay the next timed one.
        if (now - lastRefresh > 1.0f) {
            Refresh();
            lastRefresh = now;
        }
    });
}

void ProfilerMemoryBlock::OnEnable() {
    Refresh();
}

void ProfilerMemoryBlock::OnDestroy() {
    PerformanceAnalytics::OnUpdateFinished().Unsubscribe(updateFinished_);
}

void ProfilerMemoryBlock::TriggerRefresh() {
    Refresh();
}

void ProfilerMemoryBlock::TriggerCleanup() {
    StartCoroutine(Cleanup());
}

engine::Coroutine ProfilerMemoryBlock::Cleanup() {
    engine::ProfilerCounters::ReleaseFreeMemory();
    // Memory is released again once the frame has ended, and `Refresh` comes last so the figures
    // show the result of both passes.
    co_await engine::WaitForEndOfFrame{};
    engine::ProfilerCounters::ReleaseFreeMemory();
    Refresh();
}

void ProfilerMemoryBlock::Refresh() {
    engine::ProfilerCounters* counters = engine::ProfilerCounters::Current();
    if (!counters) return;
    counters->RefreshMemory();
    using engine::ProfilerCategory;
    // Bytes to whole megabytes, fractions cut off: 268435456 gives 256.
    const auto reserved = static_cast<int>(
        counters->Get(ProfilerCategory::Memory, "Total Reserved Memory") / 1048576);
    const auto used =
        static_cast<int>(counters->Get(ProfilerCategory::Memory, "Total Used Memory") / 1048576);
    if (engine::Slider* slider = Slider.get()) {
        // The maximum is set first, so a used amount above the old maximum meets the new range.
        slider->SetMaxValue(static_cast<float>(reserved));
        slider->SetValueWithoutNotify(static_cast<float>(used));
    }
    using Module::General::SafeStringFormat;
    if (engine::Text* text = TotalAllocatedText.get())
        text->SetText(SafeStringFormat("Reserved: <color=#FFFFFF>{0}</color>MB", reserved));
    if (engine::Text* text = CurrentUsedText.get())
        text->SetText(SafeStringFormat("<color=#FFFFFF>{0}</color>MB", used));
}

}  // namespace Orvello::DevPanel
