#pragma once
// The frame profiler for a render pipeline: like FrameProfiler, with the
// rendering timed from the pipeline's frame start to the end of the frame.

#include "devtools/metrics/FrameStopwatch.h"
#include "devtools/metrics/IFrameDataProvider.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace Module::General::Analytics::Performance {

class RPFrameProfiler : public engine::MonoBehaviour, public IFrameDataProvider {
public:
    static constexpr int FRAME_BUFFER_SIZE = 400;

    float AverageFrameTime() const override { return averageFrameTime_; }
    float LastFrameTime() const override { return lastFrameTime_; }
    const CircularBuffer<ProfilerFrame>& FrameBuffer() const override { return frameBuffer_; }
    void SetClock(FrameStopwatch::Clock clock) { stopwatch.SetClock(std::move(clock)); }

    FrameStopwatch stopwatch;
    double updateDuration = 0.0;
    double renderStartTime = 0.0;
    double renderDuration = 0.0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Coroutine EndOfFrameRoutine();

    CircularBuffer<ProfilerFrame> frameBuffer_{FRAME_BUFFER_SIZE};
    float averageFrameTime_ = 0.0f;
    float lastFrameTime_ = 0.0f;
    engine::EventHandle beginFrame_;
};

}  // namespace Module::General::Analytics::Performance
