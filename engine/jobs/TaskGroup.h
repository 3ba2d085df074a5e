#pragma once
// TaskGroup: the tasks one object started on a WorkerPool. The owner keeps
// the group as a member, and its destructor cancels what has not started and
// waits for what runs, so no task outlives the object it works on. Declare
// the group after the members its tasks use, so it is destroyed first.
//
// A group is used by one thread at a time (its owner's, normally the main
// thread); the tasks themselves run on the pool's workers. Task failures are
// caught and logged there (Debug::LogException) and the handle reads Faulted.

#include <functional>
#include <memory>
#include <vector>

#include "engine/jobs/TaskHandle.h"

namespace engine {

class WorkerPool;
namespace detail {
class PoolCore;
class TaskState;
}  // namespace detail

class TaskGroup {
public:
    /// On the running engine's shared pool (WorkerPool::Shared()).
    TaskGroup();
    explicit TaskGroup(WorkerPool& pool);
    /// CancelAndWait().
    ~TaskGroup();
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    /// Queues `work` on the pool. An empty function, or a group without a
    /// pool, logs an error and gives an empty handle.
    TaskHandle Run(std::function<void()> work);
    /// Blocks until every task started so far has finished; tasks not yet
    /// started run on the calling thread.
    void WaitAll();
    /// Cancels every task that has not started and waits for the running ones.
    void CancelAndWait();
    /// Tasks started and not yet finished.
    int inFlightCount() const;

private:
    void Prune();

    std::shared_ptr<detail::PoolCore> pool_;
    std::vector<std::shared_ptr<detail::TaskState>> tasks_;
};

}  // namespace engine
