/*
 * Builds the core that owns the worker threads, and gives out the engine's pool unless shutdown
 * has begun.
 */
#include "engine/jobs/WorkerPool.h"

#include <algorithm>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/jobs/detail/PoolCore.h"
#include "engine/log/Debug.h"

namespace engine {

WorkerPool::WorkerPool(unsigned threadCount)
    : core_(std::make_shared<detail::PoolCore>(threadCount ? threadCount : DefaultThreadCount())) {}

WorkerPool::WorkerPool(Engine&) : WorkerPool(0u) {}

// Drops one reference; the core's threads live on while a TaskGroup still shares it.
WorkerPool::~WorkerPool() = default;

unsigned WorkerPool::DefaultThreadCount() {
    const unsigned hardware = std::thread::hardware_concurrency();
    // An unknown count, reported as 0, gives 1 thread, as does 1; 8 gives 7.
    return std::max(1u, hardware > 1 ? hardware - 1 : 1u);
}

WorkerPool* WorkerPool::Shared() {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) {
        Debug::LogError("No running engine: the worker pool is not available");
        return nullptr;
    }
    return &engine->Service<WorkerPool>();
}

unsigned WorkerPool::threadCount() const {
    return core_->threadCount();
}

}  // namespace engine
