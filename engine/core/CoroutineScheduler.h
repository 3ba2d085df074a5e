#pragma once
// Runs the started coroutines of one engine: owns their frames, records what
// each waits for and resumes them in the loop's passes. The object system owns
// one and calls the passes from its phase hooks; MonoBehaviour's
// StartCoroutine / StopCoroutine come here.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class MonoBehaviour;
class CoroutineScheduler;

namespace detail {
struct CoroutineTask {
    uint64_t id = 0;
    CoroutineScheduler* owner = nullptr;
    const MonoBehaviour* host = nullptr;
    Coroutine root;
    std::coroutine_handle<> current;  // the innermost nested coroutine
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::function<bool()> predicate;
    uint64_t awaited = 0;  // WaitKind::Coroutine
    int frame = 0;         // Time::frameCount() when the wait began
    uint64_t stamp = 0;    // order of the wait among all waits
    bool running = false;
    bool done = false;  // ended, failed or stopped; frames released
    bool stopRequested = false;
    bool failed = false;
};
}  // namespace detail

class CoroutineScheduler {
public:
    enum class Pass { Frame, EndOfFrame, Fixed };

    CoroutineScheduler() = default;
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    /// Runs the first step now; the handle stays valid (and IsRunning false)
    /// when the coroutine ends during it.
    CoroutineHandle Start(const MonoBehaviour& host, Coroutine routine);
    /// Unknown or finished handles are ignored.
    void Stop(CoroutineHandle handle);
    void StopAll(const MonoBehaviour* host);
    /// Releases every coroutine frame without resuming anything (teardown).
    void Clear();
    bool IsRunning(uint64_t id) const;
    size_t RunningCount() const;

    /// Resumes every coroutine whose wait is over for this pass. Waits begun
    /// during the pass are left for the next one.
    void Resume(Pass pass);

    /// The scheduler whose coroutine is being stepped (for the yield
    /// instructions), else null.
    static CoroutineScheduler* Stepping();

    void SetWait(detail::CoroutineTask* task, detail::WaitKind kind, float seconds,
                 std::function<bool()> predicate, uint64_t awaited);

private:
    void Step(detail::CoroutineTask& task);
    void Finish(detail::CoroutineTask& task);
    void ResumeWaitersOf(uint64_t id);
    bool Ready(detail::CoroutineTask& task, Pass pass);
    void Compact();

    std::vector<std::unique_ptr<detail::CoroutineTask>> tasks_;
    uint64_t lastId_ = 0;
    uint64_t lastStamp_ = 0;
    int passDepth_ = 0;
};

}  // namespace engine
