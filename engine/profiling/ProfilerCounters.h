#pragma once
// The engine's counters by category and stat name: what the renderer drew
// last frame (draw calls, vertices, batches, program switches, shadow
// casters) and what memory the process holds (heap reserved and in use,
// textures alive and their pixel bytes). Readers take a ProfilerRecorder and
// read its LastValue; the renderer publishes its figures after each drawing,
// and the memory figures are refreshed at the start of every frame while a
// recorder watches one. An engine service: every engine starts at zero.
//
// Stat names: kMemory: "GC Reserved Memory", "GC Used Memory", "Total
// Reserved Memory", "Total Used Memory" (bytes of the heap), "Texture Count",
// "Texture Memory" (bytes); kRender: "SetPass Calls Count", "Draw Calls
// Count", "Vertices Count", "Static Batches Count", "Shadow Casters Count".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

enum class ProfilerCategory : int { Memory = 0, Render = 1 };

/// One counter's slot; recorders share it, so it outlives the service.
struct ProfilerCounter {
    ProfilerCategory category = ProfilerCategory::Render;
    std::string name;
    int64_t value = 0;
};

/// What the renderer drew in one frame.
struct RenderStats {
    int64_t drawCalls = 0;
    int64_t vertices = 0;
    int64_t batches = 0;
    int64_t setPassCalls = 0;
    int64_t shadowCasters = 0;
};

class ProfilerCounters {
public:
    explicit ProfilerCounters(Engine& engine);

    /// The running engine's counters; null without an engine.
    static ProfilerCounters* Current();

    /// The counter's slot, made at 0 on first use.
    std::shared_ptr<ProfilerCounter> Find(ProfilerCategory category, std::string_view name);
    void Set(ProfilerCategory category, std::string_view name, int64_t value);
    int64_t Get(ProfilerCategory category, std::string_view name);

    /// Publishes a frame's drawing figures.
    void PublishRender(const RenderStats& stats);
    /// Reads the heap and texture figures now.
    void RefreshMemory();
    /// Hands the heap's free pages back to the system (the nearest thing to a
    /// collection this process has).
    static void ReleaseFreeMemory();

private:
    std::vector<std::shared_ptr<ProfilerCounter>> counters_;
};

/// A reader of one counter (an engine profiler recorder): Valid while it holds
/// a counter; LastValue is the counter's latest figure.
class ProfilerRecorder {
public:
    ProfilerRecorder() = default;
    /// Watches the counter; without a running engine the recorder is not valid.
    static ProfilerRecorder StartNew(ProfilerCategory category, std::string_view statName,
                                     int capacity = 1);
    bool Valid() const { return counter_ != nullptr; }
    int64_t LastValue() const { return counter_ ? counter_->value : 0; }
    void Dispose() { counter_.reset(); }

private:
    std::shared_ptr<ProfilerCounter> counter_;
};

}  // namespace engine
