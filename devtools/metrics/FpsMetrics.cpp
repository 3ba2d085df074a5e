/*
 * Turns frame times into whole frame rates and feeds each to three stores: a bounded queue, a
 * running mean and a histogram that grows until the metric is disabled or enabled again.
 */
#include "devtools/metrics/FpsMetrics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Time.h"

namespace Module::General::Analytics::Performance {

void FpsMetrics::SetEnabled(bool value) {
    Metrics::SetEnabled(value);
    if (value) {
        Fps = std::make_unique<CustomPerformanceRecorder<int>>(KEEP_DATA_SECONDS, "FPS");
        MaxDeltaTimes =
            std::make_unique<CustomPerformanceRecorder<float>>(KEEP_DATA_SECONDS, "Max Delta Times");
        averageFPS = std::make_unique<AverageCounter>();
        fpsStat = std::make_unique<std::map<int, int>>();
    } else {
        Fps.reset();
        MaxDeltaTimes.reset();
        averageFPS.reset();
        fpsStat.reset();
    }
}

void FpsMetrics::Sample() {
    SampleDelta(engine::Time::deltaTime());
}

void FpsMetrics::SampleDelta(float deltaTime) {
    // Written as a negated comparison so that NaN is refused along with zero and negative times.
    if (!Fps || !(deltaTime > 0.0f)) return;
    const float rate = 1.0f / deltaTime;
    // A tiny frame time could give a rate beyond int, where the cast is undefined, so it is capped
    // first. Otherwise the fraction is dropped: 0.016 s gives 62.5, stored as 62.
    const int fps = rate >= static_cast<float>(std::numeric_limits<int>::max())
                        ? std::numeric_limits<int>::max()
                        : static_cast<int>(std::trunc(rate));
    Fps->SampleValue(fps);
    averageFPS->Increase(static_cast<float>(fps));
    ++(*fpsStat)[fps];
}

int FpsMetrics::FpsMedianSamples() const {
    if (!Fps || Fps->empty()) return 0;
    std::vector<int> sorted(Fps->begin(), Fps->end());
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
}

int FpsMetrics::FpsMedianTotal() const {
    if (!fpsStat || fpsStat->empty()) return 0;
    double sum = 0;
    for (const auto& [rate, count] : *fpsStat) sum += count;
    double running = 0;
    for (const auto& [rate, count] : *fpsStat) {
        running += count;
        // With two frames at 30 and two at 60, the running count 2 reaches half of 4 at 30, so an
        // even split gives the lower rate, while FpsMedianSamples would give 60.
        if (running >= sum * 0.5) return rate;
    }
    return fpsStat->rbegin()->first;
}

}  // namespace Module::General::Analytics::Performance
