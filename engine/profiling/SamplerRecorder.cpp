/*
 * Times the Update phase with two hooks at opposite ends of the callback order and keeps the
 * difference as the last result. Recorders store no time of their own: they raise or lower a
 * shared watcher count and read the shared figure. With no watchers the clock is not read and the
 * last figure stays as it was.
 */
#include "engine/profiling/SamplerRecorder.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "engine/core/Engine.h"

namespace engine {

namespace {

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

FrameSamplers::FrameSamplers(Engine& engine) {
    // Just after the counters' refresh, and after every other frame callback.
    engine.AddHook(
        EnginePhase::Update,
        [this] {
            // The decision is latched for the whole frame: a recorder enabled between the two
            // hooks waits for the next frame, so the end hook never subtracts a start time left
            // from an earlier one.
            timing_ = watchers > 0;
            if (timing_) startNs_ = NowNs();
        },
        INT_MIN + 1);
    engine.AddHook(
        EnginePhase::Update,
        [this] {
            if (timing_) lastNs_ = NowNs() - startNs_;
        },
        INT_MAX);
}

FrameSamplers* FrameSamplers::Current() {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) return nullptr;
    return &engine->Service<FrameSamplers>();
}

SamplerRecorder& SamplerRecorder::operator=(SamplerRecorder&& other) noexcept {
    if (this == &other) return *this;
    // Gives up this recorder's own watch first. The other's watch then moves over with the flags,
    // leaving the count unchanged, and clearing the source keeps its destructor from lowering it
    // again.
    SetEnabled(false);
    valid_ = other.valid_;
    enabled_ = other.enabled_;
    other.valid_ = other.enabled_ = false;
    return *this;
}

SamplerRecorder SamplerRecorder::Get(std::string_view markerName) {
    SamplerRecorder recorder;
    recorder.valid_ = markerName == "BehaviourUpdate" && FrameSamplers::Current();
    return recorder;
}

void SamplerRecorder::SetEnabled(bool value) {
    // Repeating the current state returns early, so one recorder counts at most once among the
    // watchers.
    if (!valid_ || value == enabled_) return;
    enabled_ = value;
    if (FrameSamplers* samplers = FrameSamplers::Current())
        samplers->watchers = value ? samplers->watchers + 1 : std::max(0, samplers->watchers - 1);
}

int64_t SamplerRecorder::elapsedNanoseconds() const {
    if (!valid_) return 0;
    const FrameSamplers* samplers = FrameSamplers::Current();
    return samplers ? samplers->behaviourUpdateNs() : 0;
}

}  // namespace engine
