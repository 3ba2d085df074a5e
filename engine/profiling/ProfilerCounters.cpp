/*
 * Holds a growing list of shared counter slots, each found by its category and name. Writers go
 * through Set, which overwrites a slot's value, while a recorder keeps the slot itself and reads
 * it directly. That shared ownership doubles as the signal for work: an early Update hook queries
 * the heap and textures only if somebody besides the list holds a memory slot. Render figures have
 * no such test and change whenever PublishRender is called.
 */
#include "engine/profiling/ProfilerCounters.h"

#include <malloc.h>

#include <climits>

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr std::string_view kMemoryNames[] = {"GC Reserved Memory",    "GC Used Memory",
                                             "Total Reserved Memory", "Total Used Memory",
                                             "Texture Count",         "Texture Memory"};

}  // namespace

ProfilerCounters::ProfilerCounters(Engine& engine) {
    // Making the memory slots up front means RefreshMemory finds them all present, so its Set
    // calls don't grow counters_ while the hook is looping over it.
    for (std::string_view name : kMemoryNames) Find(ProfilerCategory::Memory, name);
    // Before every other frame callback, so readers see this frame's figures.
    engine.AddHook(
        EnginePhase::Update,
        [this] {
            // The list itself accounts for one owner and the loop takes a reference, not a copy,
            // so a count above 1 means a recorder or other caller holds the slot.
            for (const auto& c : counters_)
                if (c->category == ProfilerCategory::Memory && c.use_count() > 1) {
                    // One refresh writes every memory counter, so the first watched slot is enough
                    // and the loop ends there.
                    RefreshMemory();
                    return;
                }
        },
        INT_MIN);
}

ProfilerCounters* ProfilerCounters::Current() {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) return nullptr;
    return &engine->Service<ProfilerCounters>();
}

std::shared_ptr<ProfilerCounter> ProfilerCounters::Find(ProfilerCategory category,
                                                        std::string_view name) {
    // Linear search over slots that are never removed, so repeated lookups of one pair share a
    // single slot, and a name nobody has published yet still yields one that reads 0.
    for (const auto& c : counters_)
        if (c->category == category && c->name == name) return c;
    auto made = std::make_shared<ProfilerCounter>();
    made->category = category;
    made->name = std::string(name);
    counters_.push_back(made);
    return made;
}

void ProfilerCounters::Set(ProfilerCategory category, std::string_view name, int64_t value) {
    Find(category, name)->value = value;
}

int64_t ProfilerCounters::Get(ProfilerCategory category, std::string_view name) {
    return Find(category, name)->value;
}

void ProfilerCounters::PublishRender(const RenderStats& stats) {
    Set(ProfilerCategory::Render, "Draw Calls Count", stats.drawCalls);
    Set(ProfilerCategory::Render, "Vertices Count", stats.vertices);
    Set(ProfilerCategory::Render, "Static Batches Count", stats.batches);
    Set(ProfilerCategory::Render, "SetPass Calls Count", stats.setPassCalls);
    Set(ProfilerCategory::Render, "Shadow Casters Count", stats.shadowCasters);
}

void ProfilerCounters::RefreshMemory() {
    // The process has no collected heap: the "GC" figures are the C++ heap's,
    // like the totals.
    const struct mallinfo2 info = mallinfo2();
    // mallinfo2 counts memory-mapped blocks (hblkhd) apart from the arena, so they are added to
    // both sums: arena 10 MB, uordblks 6 MB and hblkhd 4 MB give 14 MB reserved and 10 MB used.
    const auto reserved = static_cast<int64_t>(info.arena + info.hblkhd);
    const auto used = static_cast<int64_t>(info.uordblks + info.hblkhd);
    Set(ProfilerCategory::Memory, "GC Reserved Memory", reserved);
    Set(ProfilerCategory::Memory, "GC Used Memory", used);
    Set(ProfilerCategory::Memory, "Total Reserved Memory", reserved);
    Set(ProfilerCategory::Memory, "Total Used Memory", used);
    Set(ProfilerCategory::Memory, "Texture Count", Texture::liveCount());
    Set(ProfilerCategory::Memory, "Texture Memory", Texture::liveBytes());
}

void ProfilerCounters::ReleaseFreeMemory() {
    malloc_trim(0);
}

ProfilerRecorder ProfilerRecorder::StartNew(ProfilerCategory category, std::string_view statName,
                                            int capacity) {
    (void)capacity;  // the counters keep their latest figure only
    ProfilerRecorder recorder;
    // Holding the slot is what switches the memory refresh on, so a new memory recorder reads the
    // previous figure until the next refresh. Without counters the recorder stays empty and reads
    // 0.
    if (ProfilerCounters* counters = ProfilerCounters::Current())
        recorder.counter_ = counters->Find(category, statName);
    return recorder;
}

}  // namespace engine
