#pragma once
// The threads and the queue of a WorkerPool, shared by the pool object and by
// every TaskGroup made on it, so the threads outlive the last group whatever
// order their owners die in. Private to engine/jobs.
//
// The queue is one mutex-guarded FIFO with a condition variable: with a
// handful of short tasks per physics step there is nothing to gain from
// work stealing, and a plain lock is easy to keep correct under the thread
// sanitizer.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::detail {

class TaskState;

class PoolQueue {
public:
    void Push(std::shared_ptr<TaskState> task);
    /// Blocks until a task or a stop; null after a stop.
    std::shared_ptr<TaskState> Pop();
    /// Wakes every worker to return; tasks still queued are cancelled.
    void Stop();

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::shared_ptr<TaskState>> tasks_;
    bool stopping_ = false;
};

class PoolCore {
public:
    explicit PoolCore(unsigned threadCount);
    /// Stops and joins the workers; a worker that drops the last reference
    /// itself is detached instead (it only touches the queue, which it shares).
    ~PoolCore();
    PoolCore(const PoolCore&) = delete;
    PoolCore& operator=(const PoolCore&) = delete;

    void Push(std::shared_ptr<TaskState> task) { queue_->Push(std::move(task)); }
    unsigned threadCount() const { return static_cast<unsigned>(threads_.size()); }

private:
    std::shared_ptr<PoolQueue> queue_;
    std::vector<std::thread> threads_;
};

}  // namespace engine::detail
