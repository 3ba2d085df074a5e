/*
 * Times script update and rendering on one stopwatch and hands the durations to the frame buffer
 * in Update. LateUpdate and the end-of-frame routine run after Update, so each Update stores
 * durations measured in the frame before; on the first one both are still 0.
 */
#include "devtools/metrics/RPFrameProfiler.h"

#include "devtools/metrics/FrameProfiler.h"
#include "engine/core/Time.h"
#include "engine/render/RenderEvents.h"

namespace Module::General::Analytics::Performance {

void RPFrameProfiler::Awake() {
    if (engine::RenderEvents* events = engine::RenderEvents::Current())
        beginFrame_ = events->beginFrameRendering.Subscribe(
            [this] { renderStartTime = stopwatch.ElapsedSeconds(); });
}

void RPFrameProfiler::Start() {
    StartCoroutine(EndOfFrameRoutine());
}

void RPFrameProfiler::OnDestroy() {
    // The handler captures this and must not outlive the component.
    if (engine::RenderEvents* events = engine::RenderEvents::Current())
        events->beginFrameRendering.Unsubscribe(beginFrame_);
}

engine::Coroutine RPFrameProfiler::EndOfFrameRoutine() {
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        // renderStartTime is set by the beginFrameRendering handler, so the difference covers the
        // span from there to the end of the frame.
        renderDuration = stopwatch.ElapsedSeconds() - renderStartTime;
    }
}

void RPFrameProfiler::Update() {
    const float delta = engine::Time::unscaledDeltaTime();
    averageFrameTime_ = detail::StepFrame(stopwatch, frameBuffer_, updateDuration, renderDuration,
                                          delta, FrameProfiler::FRAME_CAP);
    lastFrameTime_ = delta;
}

void RPFrameProfiler::LateUpdate() {
    updateDuration = stopwatch.ElapsedSeconds();
}

}  // namespace Module::General::Analytics::Performance
