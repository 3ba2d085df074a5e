#pragma once
// The preference manager's background worker: one thread running queued
// actions first in, first out. A failing action does not stop the loop; its
// exception is kept and handed to the main thread. The queue is the only state
// shared with the main thread and is guarded by its lock. The thread is stopped
// and joined when the worker is destroyed.

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "services/save/PreferenceManager.h"

namespace Brawnex::Services {

class PreferenceManager::WorkingThreadExecuter {
public:
    /// Receives, on the worker's thread, the exception of a failed action.
    using FailureHandOver = std::function<void(std::exception_ptr)>;

    explicit WorkingThreadExecuter(FailureHandOver handOver);
    ~WorkingThreadExecuter();
    WorkingThreadExecuter(const WorkingThreadExecuter&) = delete;
    WorkingThreadExecuter& operator=(const WorkingThreadExecuter&) = delete;

    /// Callable from any thread; a null action is refused with an error.
    void Enqueue(Action action);

    /// Actions queued and not yet taken.
    size_t Pending() const;
    /// The last exception an action raised.
    std::exception_ptr LastException() const;

private:
    void Loop();

    FailureHandOver handOver_;
    mutable std::mutex lock_;
    std::condition_variable pulse_;
    std::deque<Action> queue_;
    std::exception_ptr lastException_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Brawnex::Services
