/*
 * Splits each frame by reading one stopwatch at Update, LateUpdate and the camera events. With
 * LateUpdate at 4 ms, cameras from 6 to 11 ms and the next Update at 16 ms, the frame stores 4
 * update, 5 rendering and 7 for the rest.
 */
#include "devtools/metrics/FrameProfiler.h"

#include "engine/core/Time.h"
#include "engine/render/RenderEvents.h"

namespace Module::General::Analytics::Performance {

void FrameProfiler::Awake() {
    engine::RenderEvents* events = engine::RenderEvents::Current();
    if (!events) return;
    beginCamera_ = events->beginCameraRendering.Subscribe([this](const engine::Camera*) {
        if (camerasThisFrame == 0) renderStartTime = stopwatch.ElapsedSeconds();
        ++camerasThisFrame;
    });
    // Each camera's end overwrites the duration, so the last one stands.
    endCamera_ = events->endCameraRendering.Subscribe(
        [this](const engine::Camera*) { renderDuration = stopwatch.ElapsedSeconds() - renderStartTime; });
}

void FrameProfiler::OnDestroy() {
    // The events outlive the profiler when the engine goes on.
    if (engine::RenderEvents* events = engine::RenderEvents::Current()) {
        events->beginCameraRendering.Unsubscribe(beginCamera_);
        events->endCameraRendering.Unsubscribe(endCamera_);
    }
}

void FrameProfiler::Update() {
    camerasThisFrame = 0;
    const float delta = engine::Time::unscaledDeltaTime();
    // Stores the previous frame from the two durations, then zeroes them and restarts the
    // stopwatch, so later readings count from here.
    averageFrameTime_ = detail::StepFrame(stopwatch, frameBuffer_, updateDuration, renderDuration,
                                          delta, FRAME_CAP);
    lastFrameTime_ = delta;
}

void FrameProfiler::LateUpdate() {
    updateDuration = stopwatch.ElapsedSeconds();
}

}  // namespace Module::General::Analytics::Performance
