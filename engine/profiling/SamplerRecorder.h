#pragma once
// Timings of named parts of the frame: "BehaviourUpdate" is the frame phase of
// the scene behaviours and tickables (EnginePhase::Update), measured on the
// CPU with a steady clock. A recorder reads the last completed frame's time;
// GPU times are not measured here (SystemInfo::supportsGpuRecorders is false),
// so they read 0. The timing runs while any enabled recorder watches it.

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class Engine;

class FrameSamplers {
public:
    explicit FrameSamplers(Engine& engine);
    static FrameSamplers* Current();

    /// Nanoseconds of the last completed frame phase; 0 before one.
    int64_t behaviourUpdateNs() const { return lastNs_; }
    /// Recorders switched on.
    int watchers = 0;

private:
    int64_t startNs_ = 0;
    int64_t lastNs_ = 0;
    bool timing_ = false;
};

class SamplerRecorder {
public:
    SamplerRecorder() = default;
    SamplerRecorder(const SamplerRecorder&) = delete;
    SamplerRecorder& operator=(const SamplerRecorder&) = delete;
    SamplerRecorder(SamplerRecorder&& other) noexcept { *this = std::move(other); }
    SamplerRecorder& operator=(SamplerRecorder&& other) noexcept;
    ~SamplerRecorder() { SetEnabled(false); }

    /// The recorder of a marker; an unknown marker (or no engine) gives one
    /// that is not valid.
    static SamplerRecorder Get(std::string_view markerName);

    bool isValid() const { return valid_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    int64_t elapsedNanoseconds() const;
    int64_t gpuElapsedNanoseconds() const { return 0; }

private:
    bool valid_ = false;
    bool enabled_ = false;
};

}  // namespace engine
