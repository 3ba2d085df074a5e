#pragma once
// The threads and the queue of a WorkerPool, shared by the pool object and by
// every TaskGroup made on it, so the threads outlive the last group whatever
// order their owners die in. Private to engine/jobs.
//
// The queue is one mutex-guarded FIFO with a condition variable: with a
// handful of short tasks per physics step there is nothing to gain from
// work stealing, and a plain lock is easy to keep correct under the thread
// sanitizer.
//
// Waking a sleeping thread is a system call of a few microseconds, so the
// starting thread wakes at most one worker per burst: none while a worker
// spins (a worker out of tasks spins about 20 us, at most two at a time,
// before it sleeps) or while a wake-up is on its way; a worker that takes a
// task wakes the next one when more are queued.

#include <atomic>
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
    /// Spins for a task for a short while; null when none came.
    std::shared_ptr<TaskState> Spin();
    /// Under the lock: pops the oldest task.
    std::shared_ptr<TaskState> TakeFront();
    /// Under the lock: whether to wake a sleeper for the queued tasks (and
    /// if so, marks the wake-up as on its way).
    bool WakeNeeded();
    /// After taking a task: wakes another worker for the rest.
    void HandOn();

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::shared_ptr<TaskState>> tasks_;  // guarded by mutex_
    int sleepers_ = 0;                              // guarded by mutex_
    bool wakePending_ = false;                      // guarded by mutex_
    bool stopping_ = false;                         // guarded by mutex_
    std::atomic<int> queued_{0};                    // tasks_.size(), for spinners to poll
    std::atomic<int> spinning_{0};                  // workers in Spin()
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
