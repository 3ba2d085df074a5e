#pragma once
// The performance hub: made by the start-up bootstrap, it samples the engine's
// counters once per frame while its object is active (memory, rendering, GPU
// and CPU time, frame rate), records the largest frame time of each second,
// raises OnUpdateFinished after each frame's sampling and owns the frame
// profiler the panel's charts read. It knows nothing of the game.

#include <memory>
#include <mutex>
#include <string>

#include "devtools/metrics/CpuMetrics.h"
#include "devtools/metrics/FpsMetrics.h"
#include "devtools/metrics/GpuMetrics.h"
#include "devtools/metrics/IFrameDataProvider.h"
#include "devtools/metrics/MemoryMetrics.h"
#include "devtools/metrics/RenderMetrics.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "library/singletons/MonoSingleton.h"

namespace Module::General::Analytics::Performance {

class PerformanceAnalytics : public MonoSingleton<PerformanceAnalytics> {
public:
    /// Raised after each frame's sampling. Lives with the running engine, so
    /// a new engine starts without subscribers; subscribing and invoking are
    /// guarded by one lock.
    class UpdateFinishedEvent {
    public:
        engine::EventHandle Subscribe(std::function<void()> handler);
        void Unsubscribe(engine::EventHandle handle);
        bool HasSubscribers() const;
        void Invoke();

    private:
        mutable std::mutex mutex_;
        engine::Event<> event_;
    };
    static UpdateFinishedEvent& OnUpdateFinished();

    ~PerformanceAnalytics() override;

    /// The base's registration, then the groups, the max-frame-time step and
    /// the frame profiler.
    void Initialize() override;
    /// The frame profiler, added to this object on first call.
    IFrameDataProvider* GetFrameDataProvider();
    /// Switches the hub's object; while off nothing is sampled or raised.
    static void SetActive(bool value);
    /// Every recorder's samples and the frame-rate figures, one per line.
    std::string CollectAllAvailableData() const;

    RenderMetrics* GetRenderMetrics() const { return renderMetrics_.get(); }
    MemoryMetrics* GetMemoryMetrics() const { return memoryMetrics_.get(); }
    GpuMetrics* GPUMetrics() const { return gpuMetrics_.get(); }
    FpsMetrics* FPSMetrics() const { return fpsMetrics_.get(); }
    CpuMetrics* CPUMetrics() const { return cpuMetrics_.get(); }

    IFrameDataProvider* frameDataProvider = nullptr;

protected:
    void Update() override;

private:
    void MaxDeltaTimeStep();

    std::unique_ptr<RenderMetrics> renderMetrics_;
    std::unique_ptr<MemoryMetrics> memoryMetrics_;
    std::unique_ptr<GpuMetrics> gpuMetrics_;
    std::unique_ptr<FpsMetrics> fpsMetrics_;
    std::unique_ptr<CpuMetrics> cpuMetrics_;
    float maxDeltaTime_ = 0.0f;
    float timer_ = 1.0f;
    bool maxDeltaStarted_ = false;
    engine::PhaseHookHandle endOfFrame_;
};

}  // namespace Module::General::Analytics::Performance
