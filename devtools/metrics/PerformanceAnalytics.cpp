/*
 * Runs the hub's frame cycle. Initialize builds the metric groups and hooks the end of the frame;
 * Update then samples the groups and raises the event, while the hook tracks the longest frame
 * through MaxDeltaTimeStep. A hub that is not the registered instance stays without groups, which
 * Update and CollectAllAvailableData detect by a null renderMetrics_.
 */
#include "devtools/metrics/PerformanceAnalytics.h"

#include <sstream>

#include "devtools/metrics/FrameProfiler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Module::General::Analytics::Performance {

namespace {

/// The engine's one event.
struct PerformanceEvents {
    explicit PerformanceEvents(engine::Engine&) {}
    PerformanceAnalytics::UpdateFinishedEvent onUpdateFinished;
};

}  // namespace

engine::EventHandle PerformanceAnalytics::UpdateFinishedEvent::Subscribe(
    std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    return event_.Subscribe(std::move(handler));
}

void PerformanceAnalytics::UpdateFinishedEvent::Unsubscribe(engine::EventHandle handle) {
    std::lock_guard lock(mutex_);
    event_.Unsubscribe(handle);
}

bool PerformanceAnalytics::UpdateFinishedEvent::HasSubscribers() const {
    std::lock_guard lock(mutex_);
    return !event_.Empty();
}

void PerformanceAnalytics::UpdateFinishedEvent::Invoke() {
    engine::Event<> snapshot;
    {
        // The lock covers the copy alone. Handlers run after it is released, so one that
        // subscribes or unsubscribes does not lock this non-recursive mutex a second time.
        std::lock_guard lock(mutex_);
        snapshot = event_;
    }
    snapshot.Invoke();
}

PerformanceAnalytics::UpdateFinishedEvent& PerformanceAnalytics::OnUpdateFinished() {
    static UpdateFinishedEvent detached;  // without an engine: never raised
    engine::Engine* engine = engine::Engine::Current();
    // Shutdown is treated like having no engine. Callers get a valid reference either way and need
    // no null check.
    if (!engine || engine->shuttingDown()) return detached;
    return engine->Service<PerformanceEvents>().onUpdateFinished;
}

PerformanceAnalytics::~PerformanceAnalytics() {
    // The hook captures this, so it has to go before the object does. The handle is unset if
    // Initialize returned early or found no engine.
    if (engine::Engine* engine = engine::Engine::Current(); engine && endOfFrame_)
        engine->RemoveHook(endOfFrame_);
}

void PerformanceAnalytics::Initialize() {
    MonoSingleton<PerformanceAnalytics>::Initialize();
    // Another instance already holds the singleton's place, so this one takes no hook and makes no
    // profiler.
    if (Instance() != this) return;
    renderMetrics_ = std::make_unique<RenderMetrics>();
    memoryMetrics_ = std::make_unique<MemoryMetrics>();
    gpuMetrics_ = std::make_unique<GpuMetrics>();
    fpsMetrics_ = std::make_unique<FpsMetrics>();
    cpuMetrics_ = std::make_unique<CpuMetrics>();
    maxDeltaStarted_ = false;
    // An end-of-frame step rather than a routine of the object: a routine
    // would end for good the first time the panel switches the hub off.
    if (engine::Engine* engine = engine::Engine::Current())
        endOfFrame_ = engine->AddHook(engine::EnginePhase::EndOfFrame, [this] {
            // While the hub is inactive the step is skipped, so timer_ and maxDeltaTime_ keep
            // their values and the window resumes where it stopped.
            if (isActiveAndEnabled()) MaxDeltaTimeStep();
        });
    GetFrameDataProvider();
}

void PerformanceAnalytics::MaxDeltaTimeStep() {
    // The routine's first resumption only sets its starting values.
    if (!maxDeltaStarted_) {
        maxDeltaStarted_ = true;
        maxDeltaTime_ = 0.0f;
        timer_ = 1.0f;
        return;
    }
    const float delta = engine::Time::deltaTime();
    if (delta > maxDeltaTime_) maxDeltaTime_ = delta;
    timer_ -= delta;
    // With deltas of 0.4, 0.5 and 0.3 the timer goes 0.6, 0.1, -0.2, and 0.5 is recorded. The 0.2
    // overshoot is dropped, since the timer restarts at a full second.
    if (timer_ <= 0.0f) {
        if (fpsMetrics_ && fpsMetrics_->MaxDeltaTimes) fpsMetrics_->MaxDeltaTimes->SampleValue(maxDeltaTime_);
        maxDeltaTime_ = 0.0f;
        timer_ = 1.0f;
    }
}

IFrameDataProvider* PerformanceAnalytics::GetFrameDataProvider() {
    // The engine has no scriptable render pipeline: the camera-timed profiler.
    if (!frameDataProvider) frameDataProvider = gameObject()->AddComponent<FrameProfiler>();
    // A provider assigned to the public field beforehand is kept, and no component is added.
    return frameDataProvider;
}

void PerformanceAnalytics::SetActive(bool value) {
    if (PerformanceAnalytics* hub = Instance()) hub->gameObject()->SetActive(value);
}

void PerformanceAnalytics::Update() {
    // One test stands for the five groups, because Initialize makes them together.
    if (!renderMetrics_) return;
    if (memoryMetrics_->IsValid()) memoryMetrics_->Sample();
    if (renderMetrics_->IsValid()) renderMetrics_->Sample();
    if (gpuMetrics_->IsValid()) gpuMetrics_->Sample();
    if (cpuMetrics_->IsValid()) cpuMetrics_->Sample();
    if (fpsMetrics_->IsValid()) fpsMetrics_->Sample();
    // Raised last, so handlers read values that already include this frame's samples.
    UpdateFinishedEvent& finished = OnUpdateFinished();
    if (finished.HasSubscribers()) finished.Invoke();
}

std::string PerformanceAnalytics::CollectAllAvailableData() const {
    std::ostringstream out;
    if (!renderMetrics_) return {};
    const MemoryMetrics& m = *memoryMetrics_;
    const RenderMetrics& r = *renderMetrics_;
    for (const CustomProfilerRecorder* rec :
         {m.TextureCount.get(), m.TextureMemory.get(), m.GcReservedMemory.get(),
          m.GcUsedMemory.get(), m.TotalReservedMemory.get(), m.TotalUsedMemory.get(),
          r.Batches.get(), r.Vertices.get(), r.DrawCalls.get(), r.ShadowCaster.get(),
          r.SetPassCalls.get()})
        if (rec) out << rec->ToString() << '\n';
    if (gpuMetrics_->GpuTime) out << gpuMetrics_->GpuTime->ToString() << '\n';
    if (cpuMetrics_->CpuTime) out << cpuMetrics_->CpuTime->ToString() << '\n';
    if (fpsMetrics_->Fps) out << fpsMetrics_->Fps->ToString() << '\n';
    if (fpsMetrics_->MaxDeltaTimes) out << fpsMetrics_->MaxDeltaTimes->ToString() << '\n';
    out << "AverageFPS: " << fpsMetrics_->AverageFPS() << '\n';
    out << "FpsMedianSamples: " << fpsMetrics_->FpsMedianSamples() << '\n';
    out << "FpsMedianTotal: " << fpsMetrics_->FpsMedianTotal() << '\n';
    return out.str();
}

}  // namespace Module::General::Analytics::Performance
