#pragma once
// WorkerPool: the shared pool of worker threads for short tasks (one AI brain
// step each). Tasks are started through a TaskGroup, which the object that
// starts them owns, so that no task outlives its owner:
//
//   engine::TaskGroup tasks;                        // on the engine's pool
//   engine::TaskHandle h = tasks.Run([this] { Think(); });
//   ...
//   h.Wait();              // or let ~TaskGroup cancel and wait
//
// The engine's pool (`Shared()`) has one thread per hardware thread but one,
// left to the main thread, and at least one. Its threads stop when the engine
// and every group made on it are gone. Call `Shared()` and make groups on the
// main thread; the pool itself is safe to use from any thread.

#include <memory>

namespace engine {

class Engine;
namespace detail {
class PoolCore;
}

class WorkerPool {
public:
    /// A pool of its own with `threadCount` threads (0: DefaultThreadCount()).
    explicit WorkerPool(unsigned threadCount = 0);
    /// The engine's service (see Shared()).
    explicit WorkerPool(Engine& engine);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Hardware threads minus one (the main thread), at least 1.
    static unsigned DefaultThreadCount();
    /// The running engine's pool, made on first use; null (with an error)
    /// without a running engine.
    static WorkerPool* Shared();

    unsigned threadCount() const;

private:
    friend class TaskGroup;
    std::shared_ptr<detail::PoolCore> core_;
};

}  // namespace engine
