#include "engine/jobs/detail/PoolCore.h"

#include "engine/jobs/detail/TaskState.h"

namespace engine::detail {

void PoolQueue::Push(std::shared_ptr<TaskState> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    ready_.notify_one();
}

std::shared_ptr<TaskState> PoolQueue::Pop() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
    if (stopping_) return nullptr;
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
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
