/*
 * Holds a shared reference to each task it pushes to the pool until the task is pruned or waited
 * for, which is how waiting, cancelling and counting reach it.
 */
#include "engine/jobs/TaskGroup.h"

#include <algorithm>

#include "engine/jobs/WorkerPool.h"
#include "engine/jobs/detail/PoolCore.h"
#include "engine/jobs/detail/TaskState.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
// Finished tasks are dropped from the list once it holds this many.
constexpr size_t kPruneThreshold = 16;
}  // namespace

TaskGroup::TaskGroup() {
    // Without a shared pool pool_ stays null, and Run reports that on each call.
    if (WorkerPool* pool = WorkerPool::Shared()) pool_ = pool->core_;
}

TaskGroup::TaskGroup(WorkerPool& pool) : pool_(pool.core_) {}

TaskGroup::~TaskGroup() {
    CancelAndWait();
}

TaskHandle TaskGroup::Run(std::function<void()> work) {
    if (!work) {
        Debug::LogError("TaskGroup.Run needs a task to run");
        return {};
    }
    if (!pool_) {
        Debug::LogError("TaskGroup.Run: no worker pool; the task was not started");
        return {};
    }
    // Only finished tasks are dropped, so the list can still grow past the threshold while many
    // are pending.
    if (tasks_.size() >= kPruneThreshold) Prune();
    auto state = std::make_shared<detail::TaskState>(std::move(work));
    tasks_.push_back(state);
    pool_->Push(state);
    return TaskHandle(std::move(state));
}

void TaskGroup::WaitAll() {
    for (auto& task : tasks_) task->Wait();
    tasks_.clear();
}

void TaskGroup::CancelAndWait() {
    // All cancels come before the first wait, because waiting on an unstarted task would run it on
    // this thread.
    for (auto& task : tasks_) task->TryCancel();
    WaitAll();
}

int TaskGroup::inFlightCount() const {
    return static_cast<int>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished(); }));
}

void TaskGroup::Prune() {
    std::erase_if(tasks_, [](const auto& t) { return t->finished(); });
}

}  // namespace engine
