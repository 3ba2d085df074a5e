#pragma once
// Frame rate per frame ("FPS"), the largest frame time of each second ("Max
// Delta Times", sampled by the hub), the running mean and a histogram of
// whole frame rates with its median.

#include <map>
#include <memory>

#include "devtools/metrics/CustomPerformanceRecorder.h"
#include "devtools/metrics/Metrics.h"

namespace Module::General::Analytics::Performance {

class FpsMetrics : public Metrics {
public:
    FpsMetrics() { FpsMetrics::SetEnabled(true); }

    std::unique_ptr<CustomPerformanceRecorder<int>> Fps;
    std::unique_ptr<CustomPerformanceRecorder<float>> MaxDeltaTimes;
    std::unique_ptr<AverageCounter> averageFPS;
    /// Frame rate -> frames seen at it, ascending.
    std::unique_ptr<std::map<int, int>> fpsStat;

    void SetEnabled(bool value) override;
    /// One frame of `deltaTime` scaled seconds; a frame of no time (time
    /// scale 0) has no rate and is not sampled.
    void Sample() override;
    void SampleDelta(float deltaTime);

    float AverageFPS() const { return averageFPS ? averageFPS->Average : 0.0f; }
    /// The upper middle of the queued samples; 0 without any.
    int FpsMedianSamples() const;
    /// The first rate whose running count reaches half of all counts; 0 when
    /// the histogram is empty.
    int FpsMedianTotal() const;
};

}  // namespace Module::General::Analytics::Performance
