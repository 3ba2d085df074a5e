#pragma once
// Hands actions from any thread over to the main thread. Producers call Run
// (the scene queue) or RunGlobal (the global queue); the per-frame step, the
// OnUpdate that a SceneUpdateService calls on registered objects, runs at most
// RUNS_PER_FRAME of them, the scene queue always first. The step does nothing
// until the executor is marked resolved. The composed game neither resolves
// nor registers it, so it stays idle there.

#include <deque>
#include <functional>
#include <mutex>

#include "library/singletons/UpdatableObject.h"

namespace Brawnex::Services {

class MainThreadExecutor : public Module::General::UpdatableObject {
public:
    using Action = std::function<void()>;

    static constexpr int RUNS_PER_FRAME = 5;

    /// Appends to the scene queue. Any thread.
    void Run(Action action);
    /// Appends to the global queue. Any thread.
    void RunGlobal(Action action);

    bool IsResolved() const { return isResolved; }
    void SetIsResolved(bool value) { isResolved = value; }

    /// The per-frame step; main thread only.
    void OnUpdate() override;

    template <class V>
    void Fields(V& v) {
        UpdatableObject::Fields(v);
    }

private:
    class ConcurrentQueue {
    public:
        void Enqueue(Action action);
        bool TryDequeue(Action& out);
        bool IsEmpty() const;

    private:
        mutable std::mutex mutex_;
        std::deque<Action> items_;
    };

    ConcurrentQueue globalRunnables;
    ConcurrentQueue sceneRunnables;
    bool isResolved = false;
};

}  // namespace Brawnex::Services
