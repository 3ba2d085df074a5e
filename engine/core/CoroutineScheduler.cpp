/*
 * Steps started coroutines and parks them between steps. Start wraps a routine in a task and steps
 * it at once; an awaiter reached inside calls back through SetWait to record the wait, and a later
 * Resume pass steps the task again once Ready agrees. A nested co_await moves task->current down
 * to the child and the final awaiter moves it back up, so one task covers the whole chain.
 * Finished tasks leave tasks_ only when no pass is iterating over it.
 */
#include "engine/core/CoroutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Time.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
CoroutineScheduler* g_stepping = nullptr;
// Frame-time tolerance so that waits of whole frames end on the frame that
// float accumulation reaches a hair too late.
constexpr double kTimeEpsilon = 1e-4;
}  // namespace

// ---- promise and awaiters ---------------------------------------------------

std::coroutine_handle<> Coroutine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& childPromise = child.handle_.promise();
    detail::CoroutineTask* task = parent.promise().task;
    childPromise.task = task;
    childPromise.parent = parent;
    // Step resumes task->current, so a wait inside the child must wake the child and not its
    // parent. Returning the child's handle then starts it at once.
    if (task) task->current = child.handle_;
    return child.handle_;
}

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle self) noexcept {
    auto& promise = self.promise();
    detail::CoroutineTask* task = promise.task;
    // A nested coroutine hands control back to its parent. A root, or a routine of a failed task,
    // marks the task done and returns to Step through the noop handle, so parents do not continue
    // after a child's exception.
    if (promise.parent && task && !task->failed) {
        task->current = promise.parent;
        return promise.parent;
    }
    if (task) task->done = true;
    return std::noop_coroutine();
}

void Coroutine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("Unknown exception in a coroutine");
    }
    if (task) task->failed = true;
}

void detail::SetWait(CoroutineTask* task, WaitKind kind, float seconds,
                     std::function<bool()> predicate, uint64_t awaited) {
    if (!task || !task->owner) {
        Debug::LogError("A coroutine awaited a yield instruction without being started");
        return;
    }
    task->owner->SetWait(task, kind, seconds, std::move(predicate), awaited);
}

bool detail::IsCoroutineRunning(uint64_t id) {
    return g_stepping && g_stepping->IsRunning(id);
}

// ---- scheduler --------------------------------------------------------------

CoroutineScheduler::~CoroutineScheduler() {
    Clear();
}

void CoroutineScheduler::Clear() {
    // Newest first, so a frame never outlives one it awaits.
    while (!tasks_.empty()) tasks_.pop_back();
}

CoroutineScheduler* CoroutineScheduler::Stepping() {
    return g_stepping;
}

CoroutineHandle CoroutineScheduler::Start(const MonoBehaviour& host, Coroutine routine) {
    if (!routine.valid()) return {};
    auto task = std::make_unique<detail::CoroutineTask>();
    task->id = ++lastId_;
    task->owner = this;
    task->host = &host;
    task->current = routine.handle_;
    routine.handle_.promise().task = task.get();
    task->root = std::move(routine);
    const CoroutineHandle handle{task->id};
    detail::CoroutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    Step(ref);  // may end and release the task
    return handle;
}

void CoroutineScheduler::SetWait(detail::CoroutineTask* task, detail::WaitKind kind, float seconds,
                                 std::function<bool()> predicate, uint64_t awaited) {
    task->wait = kind;
    task->predicate = std::move(predicate);
    task->awaited = awaited;
    task->frame = Time::frameCount();
    task->stamp = ++lastStamp_;
    if (kind == detail::WaitKind::Seconds)
        task->until = static_cast<double>(Time::time()) + seconds;
    else if (kind == detail::WaitKind::SecondsRealtime)
        task->until = static_cast<double>(Time::realtimeSinceStartup()) + seconds;
}

void CoroutineScheduler::Step(detail::CoroutineTask& task) {
    CoroutineScheduler* saved = g_stepping;
    g_stepping = this;
    task.running = true;
    task.wait = detail::WaitKind::None;
    task.predicate = nullptr;
    task.current.resume();
    task.running = false;
    g_stepping = saved;
    // One that ended by itself lets those awaiting it go on at once.
    const bool ended = (task.done || task.failed) && !task.stopRequested;
    // Copied because Finish can free the task through Compact.
    const uint64_t id = task.id;
    if (task.done || task.failed || task.stopRequested) Finish(task);
    if (ended) ResumeWaitersOf(id);
}

// Steps the waiting tasks without leaving them to the next frame pass. If A awaits B and B awaits
// C, the end of C steps B, and if B ends in that step the nested call steps A. The raised
// passDepth_ holds back Compact, so indices stay valid.
void CoroutineScheduler::ResumeWaitersOf(uint64_t id) {
    ++passDepth_;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        detail::CoroutineTask& waiter = *tasks_[i];
        if (!waiter.done && !waiter.running && waiter.wait == detail::WaitKind::Coroutine &&
            waiter.awaited == id)
            Step(waiter);
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void CoroutineScheduler::Finish(detail::CoroutineTask& task) {
    // Set before the frames go, so that IsRunning answers false and Stop passes this task over if
    // their destructors ask.
    task.done = true;
    task.wait = detail::WaitKind::None;
    task.predicate = nullptr;
    // Moved out first: destroying the frames may run destructors that stop
    // other coroutines.
    Coroutine root = std::move(task.root);
    // Cleared before the frames are destroyed: a destructor that stops another coroutine can reach
    // Compact, which may free this task, so it is not used after that.
    task.current = {};
    root = Coroutine();
    if (passDepth_ == 0) Compact();
}

void CoroutineScheduler::Stop(CoroutineHandle handle) {
    if (!handle) return;
    for (auto& task : tasks_) {
        if (task->id != handle.id || task->done) continue;
        // A coroutine that stops itself is still executing, so its frame cannot be destroyed yet;
        // Step finishes it once it suspends.
        if (task->running)
            task->stopRequested = true;
        else
            Finish(*task);
        return;
    }
}

void CoroutineScheduler::StopAll(const MonoBehaviour* host) {
    // Index loop: finishing may stop others and, outside a pass, compact.
    std::vector<uint64_t> ids;
    for (auto& task : tasks_)
        if (task->host == host && !task->done) ids.push_back(task->id);
    for (uint64_t id : ids) Stop({id});
}

bool CoroutineScheduler::IsRunning(uint64_t id) const {
    for (const auto& task : tasks_)
        if (task->id == id) return !task->done;
    return false;
}

size_t CoroutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->done; }));
}

bool CoroutineScheduler::Ready(detail::CoroutineTask& task, Pass pass) {
    using detail::WaitKind;
    const int frame = Time::frameCount();
    switch (task.wait) {
        case WaitKind::EndOfFrame:
            return pass == Pass::EndOfFrame;
        // No frame test, as several physics steps can run in one frame; the stamp check in Resume
        // keeps a wait out of the pass it began in.
        case WaitKind::FixedUpdate:
            return pass == Pass::Fixed;
        case WaitKind::NextFrame:
            return pass == Pass::Frame && frame > task.frame;
        // A wait of 0.5 begun at time 10 has until 10.5; a frame at 10.49995 passes, as the
        // tolerance lifts it to 10.50005. A zero wait still needs a later frame.
        case WaitKind::Seconds:
            return pass == Pass::Frame && frame > task.frame &&
                   static_cast<double>(Time::time()) + kTimeEpsilon >= task.until;
        case WaitKind::SecondsRealtime:
            return pass == Pass::Frame && frame > task.frame &&
                   static_cast<double>(Time::realtimeSinceStartup()) + kTimeEpsilon >= task.until;
        case WaitKind::Until:
        case WaitKind::While: {
            if (pass != Pass::Frame) return false;
            bool value = false;
            try {
                value = task.predicate();
            } catch (const std::exception& e) {
                Debug::LogException(e);
                task.failed = true;
                return false;
            }
            return task.wait == WaitKind::Until ? value : !value;
        }
        // Picks up waiters of a stopped coroutine, which Step does not resume at once.
        case WaitKind::Coroutine:
            return pass == Pass::Frame && !IsRunning(task.awaited);
        case WaitKind::None:
            return false;
    }
    return false;
}

void CoroutineScheduler::Resume(Pass pass) {
    // Each SetWait takes the next stamp. If the last is 7 when the pass begins, a wait begun
    // during it gets 8 or more and is skipped, so a coroutine looping on WaitForFixedUpdate moves
    // once per pass.
    const uint64_t passStamp = lastStamp_;
    ++passDepth_;
    // Coroutines started during the pass are appended; their waits are newer
    // than the pass, so they are skipped.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        detail::CoroutineTask& task = *tasks_[i];
        if (task.done || task.running || task.stamp > passStamp) continue;
        // Ready sets failed when a predicate throws; such a task is finished without being
        // resumed.
        if (Ready(task, pass))
            Step(task);
        else if (task.failed)
            Finish(task);
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void CoroutineScheduler::Compact() {
    // A running task stays, since its Step is still on the call stack and uses it.
    std::erase_if(tasks_, [](const auto& t) { return t->done && !t->running; });
}

}  // namespace engine
