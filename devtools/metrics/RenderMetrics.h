/*
 * Holds five rendering recorders whose life follows the group's enabled state. The constructor
 * switches them on, SetEnabled(false) resets them to null, and Sample goes through the five in
 * turn.
 */
#pragma once
// What the renderer drew in the last frame.

#include <memory>

#include "devtools/metrics/CustomProfilerRecorder.h"
#include "devtools/metrics/Metrics.h"

namespace Module::General::Analytics::Performance {

class RenderMetrics : public Metrics {
public:
    RenderMetrics() { RenderMetrics::SetEnabled(true); }

    std::unique_ptr<CustomProfilerRecorder> SetPassCalls, DrawCalls, Vertices, Batches,
        ShadowCaster;

    void SetEnabled(bool value) override {
        Metrics::SetEnabled(value);
        // With value false this returns null, and the assignments below then destroy the old
        // recorders. That is why CollectAllAvailableData and GetStatisticsSet test a recorder
        // before reading it.
        const auto make = [&](const char* name) {
            return value ? std::make_unique<CustomProfilerRecorder>(
                               engine::ProfilerCategory::Render, name, KEEP_DATA_SECONDS)
                         : nullptr;
        };
        SetPassCalls = make("SetPass Calls Count");
        DrawCalls = make("Draw Calls Count");
        Vertices = make("Vertices Count");
        Batches = make("Static Batches Count");
        ShadowCaster = make("Shadow Casters Count");
    }
    void Sample() override {
        SetPassCalls->SampleValue(0);
        DrawCalls->SampleValue(0);
        Vertices->SampleValue(0);
        Batches->SampleValue(0);
        ShadowCaster->SampleValue(0);
    }
};

}  // namespace Module::General::Analytics::Performance
