#pragma once
// The frame profiler on the performance hub's object: each frame's span from
// its frame step to the next, split into update (frame step to late-frame
// step), rendering (the first camera's start to the last camera's end) and
// the rest; the newest FRAME_BUFFER_SIZE frames are kept.

#include "devtools/metrics/FrameStopwatch.h"
#include "devtools/metrics/IFrameDataProvider.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace Module::General::Analytics::Performance {

class FrameProfiler : public engine::MonoBehaviour, public IFrameDataProvider {
public:
    static constexpr int FRAME_BUFFER_SIZE = 400;
    static constexpr int FRAME_CAP = 20;

    float AverageFrameTime() const override { return averageFrameTime_; }
    float LastFrameTime() const override { return lastFrameTime_; }
    const CircularBuffer<ProfilerFrame>& FrameBuffer() const override { return frameBuffer_; }

    /// Tests time the frames with their own clock (seconds).
    void SetClock(FrameStopwatch::Clock clock) { stopwatch.SetClock(std::move(clock)); }

    FrameStopwatch stopwatch;
    double updateDuration = 0.0;
    double renderStartTime = 0.0;
    double renderDuration = 0.0;
    int camerasThisFrame = 0;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    CircularBuffer<ProfilerFrame> frameBuffer_{FRAME_BUFFER_SIZE};
    float averageFrameTime_ = 0.0f;
    float lastFrameTime_ = 0.0f;
    engine::EventHandle beginCamera_, endCamera_;
};

}  // namespace Module::General::Analytics::Performance
