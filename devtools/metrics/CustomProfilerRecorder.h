#pragma once
// A recorder of one engine counter (category and stat name): each sample
// stores the engine recorder's latest figure.

#include <cstdint>
#include <string>

#include "devtools/metrics/CustomPerformanceRecorder.h"
#include "engine/profiling/ProfilerCounters.h"

namespace Module::General::Analytics::Performance {

class CustomProfilerRecorder : public CustomPerformanceRecorder<int64_t> {
public:
    CustomProfilerRecorder(engine::ProfilerCategory category, const std::string& statName,
                           int capacity);

    /// The engine recorder's latest figure.
    int64_t CurrentValue() const override { return recorder_.LastValue(); }
    /// The argument is not used (a non-zero one is warned about).
    void SampleValue(int64_t value = 0) override;

private:
    engine::ProfilerRecorder recorder_;
};

}  // namespace Module::General::Analytics::Performance
