/*
 * Keeps six memory recorders that exist while the group is enabled. Construction enables the
 * group, so they are there from the start; SetEnabled builds or drops the six together, and Sample
 * goes through them in turn.
 */
#pragma once
// The heap's and the textures' memory counters, in bytes (textures: count).

#include <memory>

#include "devtools/metrics/CustomProfilerRecorder.h"
#include "devtools/metrics/Metrics.h"

namespace Module::General::Analytics::Performance {

class MemoryMetrics : public Metrics {
public:
    MemoryMetrics() { MemoryMetrics::SetEnabled(true); }

    std::unique_ptr<CustomProfilerRecorder> GcReservedMemory, GcUsedMemory, TotalReservedMemory,
        TotalUsedMemory, TextureCount, TextureMemory;

    void SetEnabled(bool value) override {
        Metrics::SetEnabled(value);
        // Enabling again replaces each recorder, and the samples held by the old one go with it. A
        // raw pointer taken from one of these members therefore does not outlast a SetEnabled
        // call.
        const auto make = [&](const char* name) {
            return value ? std::make_unique<CustomProfilerRecorder>(
                               engine::ProfilerCategory::Memory, name, KEEP_DATA_SECONDS)
                         : nullptr;
        };
        GcReservedMemory = make("GC Reserved Memory");
        GcUsedMemory = make("GC Used Memory");
        TotalReservedMemory = make("Total Reserved Memory");
        TotalUsedMemory = make("Total Used Memory");
        TextureCount = make("Texture Count");
        TextureMemory = make("Texture Memory");
    }
    void Sample() override {
        GcReservedMemory->SampleValue(0);
        GcUsedMemory->SampleValue(0);
        TotalReservedMemory->SampleValue(0);
        TotalUsedMemory->SampleValue(0);
        TextureCount->SampleValue(0);
        TextureMemory->SampleValue(0);
    }
};

}  // namespace Module::General::Analytics::Performance
