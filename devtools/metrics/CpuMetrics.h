/*
 * Keeps a short history of how long the engine's "BehaviourUpdate" sampler ran on the CPU.
 * Enabling creates the queue and acquires the sampler, Sample moves one reading from the sampler
 * to the queue, and disabling drops both.
 */
#pragma once
// Script-update CPU time per frame, in milliseconds ("CPU Time").

#include <memory>

#include "devtools/metrics/CustomPerformanceRecorder.h"
#include "devtools/metrics/Metrics.h"
#include "engine/profiling/SamplerRecorder.h"

namespace Module::General::Analytics::Performance {

class CpuMetrics : public Metrics {
public:
    CpuMetrics() { CpuMetrics::SetEnabled(true); }

    std::unique_ptr<CustomPerformanceRecorder<float>> CpuTime;
    engine::SamplerRecorder behaviourUpdateRecorder;

    bool IsValid() const override { return IsEnabled && behaviourUpdateRecorder.isValid(); }
    // Enabling again replaces the queue, so earlier samples are lost. CpuTime is null while
    // disabled.
    void SetEnabled(bool value) override {
        Metrics::SetEnabled(value);
        if (value) {
            CpuTime = std::make_unique<CustomPerformanceRecorder<float>>(KEEP_DATA_SECONDS,
                                                                         "CPU Time");
            behaviourUpdateRecorder = engine::SamplerRecorder::Get("BehaviourUpdate");
            behaviourUpdateRecorder.SetEnabled(true);
        } else {
            CpuTime.reset();
            behaviourUpdateRecorder = engine::SamplerRecorder();
        }
    }
    // Dereferences CpuTime unchecked, so it may be called only while the metric is enabled.
    void Sample() override {
        CpuTime->SampleValue(NanosecondsToMilliseconds(
            static_cast<float>(behaviourUpdateRecorder.elapsedNanoseconds())));
    }
};

}  // namespace Module::General::Analytics::Performance
