#pragma once
// The shared state of one worker task: its work and its status, shared by the
// queue, the owner's TaskGroup and every TaskHandle. Private to engine/jobs.
//
// Exactly one thread takes a queued task out of WaitingToRun: a worker or a
// waiting owner claims it (to Running), or its owner cancels it (to Canceled).
// The work and everything it captured are destroyed before the final status
// is published, so a finished task touches nothing of its owner any more.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/jobs/TaskStatus.h"

namespace engine::detail {

class TaskState {
public:
    explicit TaskState(std::function<void()> work) : work_(std::move(work)) {}

    TaskStatus status() const { return status_.load(std::memory_order_acquire); }
    bool finished() const { return IsFinal(status()); }

    /// WaitingToRun -> Running; true for the one caller that may run it.
    bool TryClaim() {
        auto expected = TaskStatus::WaitingToRun;
        return status_.compare_exchange_strong(expected, TaskStatus::Running,
                                               std::memory_order_acq_rel);
    }
    /// WaitingToRun -> Canceled; true when the task will never run.
    bool TryCancel();
    /// Runs a claimed task: catches and logs what it throws.
    void Run();
    /// Until the task is finished. A task still queued runs on this thread.
    void Wait();
    /// The exception a faulted task threw (read after it finished).
    std::exception_ptr exception() const { return exception_; }

private:
    void Finish(TaskStatus final);

    std::function<void()> work_;
    std::exception_ptr exception_;
    std::atomic<TaskStatus> status_{TaskStatus::WaitingToRun};
};

}  // namespace engine::detail
