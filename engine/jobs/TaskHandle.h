#pragma once
// TaskHandle: a waitable reference to one worker task, returned by
// TaskGroup::Run. Copies share the task; an empty handle stands for no task
// (it reads as completed and waiting on it returns at once). Every call is
// safe from any thread.

#include <exception>
#include <memory>

#include "engine/jobs/TaskStatus.h"

namespace engine {

namespace detail {
class TaskState;
}

class TaskHandle {
public:
    TaskHandle() = default;

    bool valid() const { return state_ != nullptr; }
    /// Canceled for an empty handle.
    TaskStatus status() const;
    /// Finished in any way: ran, threw or was cancelled.
    bool IsCompleted() const { return IsFinal(status()); }
    bool IsFaulted() const { return status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return status() == TaskStatus::Canceled; }
    /// What a faulted task threw; null otherwise.
    std::exception_ptr exception() const;

    /// Blocks until the task is finished. A task that has not started yet
    /// runs on the calling thread instead of waiting for a worker.
    void Wait() const;
    /// Cancels a task that has not started; true when it will never run.
    bool Cancel() const;

private:
    friend class TaskGroup;
    explicit TaskHandle(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState> state_;
};

}  // namespace engine
