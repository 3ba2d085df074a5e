/*
 * Forwards calls to the shared task state, with a fixed answer for an empty handle.
 */
#include "engine/jobs/TaskHandle.h"

#include "engine/jobs/detail/TaskState.h"

namespace engine {

TaskStatus TaskHandle::status() const {
    return state_ ? state_->status() : TaskStatus::Canceled;
}

std::exception_ptr TaskHandle::exception() const {
    // An empty handle reads Canceled, so state_ is never null here.
    return status() == TaskStatus::Faulted ? state_->exception() : nullptr;
}

void TaskHandle::Wait() const {
    if (state_) state_->Wait();
}

bool TaskHandle::Cancel() const {
    return state_ && state_->TryCancel();
}

}  // namespace engine
