#pragma once
// The frame profilers' stopwatch and shared frame step: a steady clock in
// seconds (tests give their own clock), and the ring of the newest frames.

#include <chrono>
#include <functional>

#include "devtools/metrics/ProfilerFrame.h"
#include "library/containers/CircularBuffer.h"

namespace Module::General::Analytics::Performance {

class FrameStopwatch {
public:
    using Clock = std::function<double()>;

    static double SteadySeconds() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    void SetClock(Clock clock) { clock_ = clock ? std::move(clock) : Clock(SteadySeconds); }
    bool IsRunning() const { return running_; }
    void Start() {
        if (running_) return;
        running_ = true;
        start_ = clock_();
    }
    void Restart() {
        running_ = true;
        start_ = clock_();
    }
    double ElapsedSeconds() const { return running_ ? clock_() - start_ : 0.0; }

private:
    Clock clock_ = SteadySeconds;
    double start_ = 0.0;
    bool running_ = false;
};

namespace detail {

/// Frame-step steps 2 to 6 shared by both profilers: stores the finished
/// frame, stamps the newest with `unscaledDelta` and averages the newest
/// `frameCap` frames. Returns the average (0 before any frame is stored).
inline float StepFrame(FrameStopwatch& stopwatch, CircularBuffer<ProfilerFrame>& buffer,
                       double& updateDuration, double& renderDuration, float unscaledDelta,
                       int frameCap) {
    if (stopwatch.IsRunning()) {
        const double span = stopwatch.ElapsedSeconds();
        buffer.PushBack({0.0, span - updateDuration - renderDuration, renderDuration,
                         updateDuration});
        stopwatch.Restart();
    }
    renderDuration = 0.0;
    updateDuration = 0.0;
    if (buffer.Count() > 0) buffer.Back().FrameTime = unscaledDelta;
    const int n = std::min(buffer.Count(), frameCap);
    double sum = 0.0;
    for (int i = buffer.Count() - n; i < buffer.Count(); ++i) sum += buffer[i].FrameTime;
    stopwatch.Start();
    return n > 0 ? static_cast<float>(sum) / static_cast<float>(n) : 0.0f;
}

}  // namespace detail

}  // namespace Module::General::Analytics::Performance
