/*
 * Two locked queues take actions from producers, and OnUpdate drains them in the calling thread.
 * Each queue holds its lock only while it moves an action in or out, so an action runs unlocked
 * and may itself call Run or RunGlobal. What it queues can still run in the same frame if the
 * budget allows.
 */
#include "services/time/MainThreadExecutor.h"

#include <exception>

#include "engine/log/Debug.h"

namespace Brawnex::Services {

void MainThreadExecutor::ConcurrentQueue::Enqueue(Action action) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(action));
}

bool MainThreadExecutor::ConcurrentQueue::TryDequeue(Action& out) {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return false;
    out = std::move(items_.front());
    items_.pop_front();
    return true;
}

bool MainThreadExecutor::ConcurrentQueue::IsEmpty() const {
    std::lock_guard lock(mutex_);
    return items_.empty();
}

void MainThreadExecutor::Run(Action action) {
    sceneRunnables.Enqueue(std::move(action));
}

void MainThreadExecutor::RunGlobal(Action action) {
    globalRunnables.Enqueue(std::move(action));
}

void MainThreadExecutor::OnUpdate() {
    if (!isResolved) return;
    int runs = 0;
    while (runs < RUNS_PER_FRAME) {
        // Chosen anew for every action: a scene action queued meanwhile goes first.
        ConcurrentQueue* queue = nullptr;
        if (!sceneRunnables.IsEmpty())
            queue = &sceneRunnables;
        else if (!globalRunnables.IsEmpty())
            queue = &globalRunnables;
        else
            return;
        Action action;
        // An empty action is dropped here without using up one of the frame's runs.
        if (!queue->TryDequeue(action) || !action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        } catch (...) {
            engine::Debug::LogException("Unknown exception in a main-thread action");
        }
        // An action that threw counts too, and the loop goes on to the next.
        ++runs;
    }
}

}  // namespace Brawnex::Services
