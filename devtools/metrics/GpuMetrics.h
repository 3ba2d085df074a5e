/*
 * Keeps a short history of the GPU time reported by the engine's "BehaviourUpdate" sampler.
 * SetEnabled creates or drops the queue and the sampler together, and Sample copies one reading
 * across, converted to milliseconds.
 */
#pragma once
// Script-update GPU time per frame, in milliseconds ("GPU Time"); valid only
// where the device has GPU recorders.

#include <memory>

#include "devtools/metrics/CustomPerformanceRecorder.h"
#include "devtools/metrics/Metrics.h"
#include "engine/platform/SystemInfo.h"
#include "engine/profiling/SamplerRecorder.h"

namespace Module::General::Analytics::Performance {

class GpuMetrics : public Metrics {
public:
    // The qualified name states that this class's own SetEnabled runs during construction, so a
    // new object starts out enabled.
    GpuMetrics() { GpuMetrics::SetEnabled(true); }

    std::unique_ptr<CustomPerformanceRecorder<float>> GpuTime;
    engine::SamplerRecorder behaviourUpdateRecorder;

    // Needs all three: the metric switched on, device support and a valid sampler. Disabling fails
    // the first.
    bool IsValid() const override {
        return IsEnabled && engine::SystemInfo::supportsGpuRecorders() &&
               behaviourUpdateRecorder.isValid();
    }
    void SetEnabled(bool value) override {
        Metrics::SetEnabled(value);
        if (value) {
            GpuTime = std::make_unique<CustomPerformanceRecorder<float>>(KEEP_DATA_SECONDS,
                                                                         "GPU Time");
            behaviourUpdateRecorder = engine::SamplerRecorder::Get("BehaviourUpdate");
            behaviourUpdateRecorder.SetEnabled(true);
        } else {
            GpuTime.reset();
            behaviourUpdateRecorder = engine::SamplerRecorder();
        }
    }
    // Does not consult IsValid, and GpuTime is null after disabling, so call it only while
    // enabled.
    void Sample() override {
        GpuTime->SampleValue(NanosecondsToMilliseconds(
            static_cast<float>(behaviourUpdateRecorder.gpuElapsedNanoseconds())));
    }
};

}  // namespace Module::General::Analytics::Performance
