#include "engine/jobs/detail/TaskState.h"

#include "engine/log/Debug.h"

namespace engine::detail {

bool TaskState::TryCancel() {
    auto expected = TaskStatus::WaitingToRun;
    if (!status_.compare_exchange_strong(expected, TaskStatus::Running, std::memory_order_acq_rel))
        return false;
    // Claimed so that the work is dropped on this thread before anyone sees
    // the final status.
    Finish(TaskStatus::Canceled);
    return true;
}

void TaskState::Run() {
    TaskStatus final = TaskStatus::RanToCompletion;
    try {
        work_();
    } catch (const std::exception& e) {
        exception_ = std::current_exception();
        Debug::LogException(e);
        final = TaskStatus::Faulted;
    } catch (...) {
        exception_ = std::current_exception();
        Debug::LogException("Unknown exception in a worker task");
        final = TaskStatus::Faulted;
    }
    Finish(final);
}

void TaskState::Finish(TaskStatus final) {
    work_ = nullptr;  // the captures' destructors run here, before completion
    status_.store(final, std::memory_order_release);
    status_.notify_all();
}

void TaskState::Wait() {
    if (TryClaim()) {
        Run();
        return;
    }
    for (TaskStatus s = status(); !IsFinal(s); s = status())
        status_.wait(s, std::memory_order_acquire);
}

}  // namespace engine::detail
