#include "engine/core/Time.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/log/Debug.h"

namespace engine {

Time::State& Time::S() {
    static State state;
    return state;
}

namespace {

// A sequence lock: one writer (the main thread) that never waits, readers
// that retry while a write is under way. The fields are atomics (relaxed),
// so a reader that races a write reads no torn float, only a mix that the
// sequence check rejects. Cheaper for the writer than a mutex and needs no
// second buffer.
struct SnapshotCell {
    std::atomic<uint32_t> sequence{0};
    std::atomic<float> time{0.0f};
    std::atomic<float> unscaledTime{0.0f};
    std::atomic<float> fixedTime{0.0f};
    std::atomic<float> timeScale{1.0f};
    std::atomic<int> frameCount{0};
};

SnapshotCell& Cell() {
    static SnapshotCell cell;
    return cell;
}

}  // namespace

void Time::Publish() {
    SnapshotCell& c = Cell();
    const uint32_t s = c.sequence.load(std::memory_order_relaxed);
    c.sequence.store(s + 1, std::memory_order_relaxed);  // odd: writing
    std::atomic_thread_fence(std::memory_order_release);
    c.time.store(time(), std::memory_order_relaxed);
    c.unscaledTime.store(unscaledTime(), std::memory_order_relaxed);
    c.fixedTime.store(fixedTime(), std::memory_order_relaxed);
    c.timeScale.store(timeScale(), std::memory_order_relaxed);
    c.frameCount.store(frameCount(), std::memory_order_relaxed);
    c.sequence.store(s + 2, std::memory_order_release);
}

TimeSnapshot Time::Snapshot() {
    const SnapshotCell& c = Cell();
    for (;;) {
        const uint32_t before = c.sequence.load(std::memory_order_acquire);
        if (before & 1u) {
            std::this_thread::yield();
            continue;
        }
        TimeSnapshot out;
        out.time = c.time.load(std::memory_order_relaxed);
        out.unscaledTime = c.unscaledTime.load(std::memory_order_relaxed);
        out.fixedTime = c.fixedTime.load(std::memory_order_relaxed);
        out.timeScale = c.timeScale.load(std::memory_order_relaxed);
        out.frameCount = c.frameCount.load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (c.sequence.load(std::memory_order_relaxed) == before) return out;
    }
}

float Time::deltaTime() {
    return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime;
}
float Time::unscaledDeltaTime() {
    return S().inFixedStep ? S().fixedDeltaTime : S().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return S().fixedDeltaTime;
}
float Time::fixedUnscaledDeltaTime() {
    return S().timeScale > 0 ? S().fixedDeltaTime / S().timeScale : S().fixedDeltaTime;
}
float Time::timeScale() {
    return S().timeScale;
}
float Time::time() {
    return static_cast<float>(S().inFixedStep ? S().fixedTime : S().time);
}
float Time::unscaledTime() {
    return static_cast<float>(S().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(S().fixedTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(S().realtime);
}
float Time::maximumDeltaTime() {
    return S().maximumDeltaTime;
}
int Time::frameCount() {
    return S().frameCount;
}
bool Time::inFixedTimeStep() {
    return S().inFixedStep;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        Debug::LogError("Time scale must be zero or positive, got " + std::to_string(scale));
        return;
    }
    S().timeScale = scale;
}

void Time::SetFixedDeltaTime(float step) {
    if (!(step > 0.0f)) {
        Debug::LogError("Fixed delta time must be positive, got " + std::to_string(step));
        return;
    }
    S().fixedDeltaTime = step;
}

void Time::SetMaximumDeltaTime(float max) {
    if (!(max > 0.0f)) {
        Debug::LogError("Maximum delta time must be positive, got " + std::to_string(max));
        return;
    }
    S().maximumDeltaTime = max;
}

void Time::Reset() {
    S() = State{};
    Publish();
}

}  // namespace engine
