/*
 * Runs queued actions one at a time on a thread that lives as long as the object. Enqueue adds
 * under the lock and wakes Loop, which takes one action, releases the lock and runs it. An
 * exception is stored for LastException, then passed to the hand-over callback.
 */
#include "services/save/WorkingThreadExecuter.h"

#include "engine/log/Debug.h"

namespace Brawnex::Services {

// The thread can enter Loop at once, so thread_ is declared last and the lock, queue and flag
// exist before it starts.
PreferenceManager::WorkingThreadExecuter::WorkingThreadExecuter(FailureHandOver handOver)
    : handOver_(std::move(handOver)), thread_([this] { Loop(); }) {}

PreferenceManager::WorkingThreadExecuter::~WorkingThreadExecuter() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    pulse_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void PreferenceManager::WorkingThreadExecuter::Enqueue(Action action) {
    if (!action) {
        engine::Debug::LogError("ExternalThreadExecutor: cannot run null action");
        return;
    }
    {
        std::lock_guard guard(lock_);
        queue_.push_back(std::move(action));
    }
    pulse_.notify_one();
}

size_t PreferenceManager::WorkingThreadExecuter::Pending() const {
    std::lock_guard guard(lock_);
    return queue_.size();
}

std::exception_ptr PreferenceManager::WorkingThreadExecuter::LastException() const {
    std::lock_guard guard(lock_);
    return lastException_;
}

void PreferenceManager::WorkingThreadExecuter::Loop() {
    for (;;) {
        Action action;
        {
            std::unique_lock guard(lock_);
            pulse_.wait(guard, [this] { return stopping_ || !queue_.empty(); });
            // Stopping wins over a filled queue: actions not yet taken are dropped, while one
            // already running finishes before the join returns.
            if (stopping_) return;
            action = std::move(queue_.front());
            queue_.pop_front();
        }
        std::exception_ptr failure;
        try {
            // Runs without the lock, so an action may itself call Enqueue.
            action();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure) continue;
        {
            std::lock_guard guard(lock_);
            lastException_ = failure;
        }
        if (handOver_) handOver_(failure);
    }
}

}  // namespace Brawnex::Services
