/*
 * Shows a frame time as text at a given height, in two stages. `SetValue` only stores the pair,
 * and the handler subscribed in `Awake` runs `ApplyQueued`, which writes text and position
 * together and remembers the time shown.
 */
#include "devtools/widgets/ProfilerGraphAxisLabel.h"

#include <cmath>

#include "devtools/metrics/PerformanceAnalytics.h"
#include "engine/core/GameObject.h"
#include "library/extensions/Extensions.h"

namespace Orvello::DevPanel {

using Module::General::Analytics::Performance::PerformanceAnalytics;

void ProfilerGraphAxisLabel::Awake() {
    CachedTransform = engine::RectTransform::Require(gameObject());
    updateFinished_ = PerformanceAnalytics::OnUpdateFinished().Subscribe([this] { ApplyQueued(); });
}

void ProfilerGraphAxisLabel::OnDestroy() {
    // The hub outlives the label: a handler left behind would call a dead one.
    PerformanceAnalytics::OnUpdateFinished().Unsubscribe(updateFinished_);
}

void ProfilerGraphAxisLabel::SetValue(float frameTime, float y) {
    if (frameTime == prevFrameTime && y == yPosition) return;
    yPosition = y;
    queuedFrameTime = frameTime;
}

std::string ProfilerGraphAxisLabel::LabelText(float frameTime) {
    // For 1/120 s this gives 8.33, cut to 8, and a rate of 120: "8ms (120FPS)".
    const auto ms = static_cast<int>(std::floor(frameTime * 1000.0f));
    const auto fps = static_cast<int>(std::nearbyint(1.0f / frameTime));
    return Module::General::SafeStringFormat("{0}ms ({1}FPS)", ms, fps);
}

void ProfilerGraphAxisLabel::ApplyQueued() {
    if (!queuedFrameTime) return;
    const float frameTime = *queuedFrameTime;
    queuedFrameTime.reset();
    prevFrameTime = frameTime;
    if (engine::Text* text = Text.get()) text->SetText(LabelText(frameTime));
    // Half the label's own width plus 10: a label 100 units wide goes to x = 60, so with a centred
    // pivot its left edge stays 10 units from the anchor whatever the text's width.
    if (engine::RectTransform* rect = CachedTransform.get())
        rect->SetAnchoredPosition({rect->rect().width * 0.5f + 10.0f, yPosition});
}

}  // namespace Orvello::DevPanel
