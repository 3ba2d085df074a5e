#include "engine/jobs/detail/PoolCore.h"

#include <chrono>

#include "engine/jobs/detail/TaskState.h"

namespace engine::detail {

namespace {

constexpr int kMaxSpinners = 2;
// About 20 microseconds: long enough to catch the rest of a burst of starts,
// short enough to cost little when the pool goes idle.
constexpr auto kSpinTime = std::chrono::microseconds(20);

void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

}  // namespace

void PoolQueue::Push(std::shared_ptr<TaskState> task) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        queued_.store(static_cast<int>(tasks_.size()), std::memory_order_relaxed);
        // A spinner or the worker already being woken takes it (both look
        // again under this lock before they sleep).
        wake = WakeNeeded();
    }
    if (wake) ready_.notify_one();
}

bool PoolQueue::WakeNeeded() {
    if (tasks_.empty() || sleepers_ == 0 || wakePending_ || spinning_.load() > 0) return false;
    wakePending_ = true;
    return true;
}

std::shared_ptr<TaskState> PoolQueue::TakeFront() {
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    queued_.store(static_cast<int>(tasks_.size()), std::memory_order_relaxed);
    return task;
}

std::shared_ptr<TaskState> PoolQueue::Spin() {
    if (spinning_.fetch_add(1) >= kMaxSpinners) {
        spinning_.fetch_sub(1);
        return nullptr;
    }
    std::shared_ptr<TaskState> task;
    const auto until = std::chrono::steady_clock::now() + kSpinTime;
    for (int i = 0;; ++i) {
        if (queued_.load(std::memory_order_relaxed) > 0) {
            std::lock_guard lock(mutex_);
            if (!stopping_ && !tasks_.empty()) task = TakeFront();
        }
        if (task || ((i & 63) == 63 && std::chrono::steady_clock::now() >= until)) break;
        CpuRelax();
    }
    spinning_.fetch_sub(1);
    if (task) HandOn();
    return task;
}

void PoolQueue::HandOn() {
    if (queued_.load(std::memory_order_relaxed) == 0) return;
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        wake = WakeNeeded();
    }
    if (wake) ready_.notify_one();
}

std::shared_ptr<TaskState> PoolQueue::Pop() {
    if (auto task = Spin()) return task;
    std::shared_ptr<TaskState> task;
    {
        std::unique_lock lock(mutex_);
        ++sleepers_;
        while (!stopping_ && tasks_.empty()) {
            ready_.wait(lock);
            // The wake-up on its way has arrived (here or, if this one was
            // spurious, soon elsewhere): a task queued from now on needs a new
            // one, even when a spinner took the task and this worker sleeps on.
            wakePending_ = false;
        }
        --sleepers_;
        if (stopping_) return nullptr;
        task = TakeFront();
    }
    HandOn();
    return task;
}

void PoolQueue::Stop() {
    std::deque<std::shared_ptr<TaskState>> left;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        left.swap(tasks_);
    }
    ready_.notify_all();
    // Every group waits for its own tasks before it lets the pool go, so
    // this finds only tasks that were claimed or cancelled already.
    for (auto& task : left) task->TryCancel();
}

PoolCore::PoolCore(unsigned threadCount) : queue_(std::make_shared<PoolQueue>()) {
    threads_.reserve(threadCount);
    for (unsigned i = 0; i < threadCount; ++i) {
        threads_.emplace_back([queue = queue_] {
            while (auto task = queue->Pop())
                if (task->TryClaim()) task->Run();
        });
    }
}

PoolCore::~PoolCore() {
    queue_->Stop();
    const auto self = std::this_thread::get_id();
    for (auto& thread : threads_) {
        if (thread.get_id() == self)
            thread.detach();
        else
            thread.join();
    }
}

}  // namespace engine::detail
