#pragma once
// Drives one container's managers from the engine loop: fixed ticks in the
// FixedUpdate phase, ticks in Update, late ticks in LateUpdate, after the scene
// behaviours of the same phase. A SceneContext owns one for its container; a
// sub-container with managers of its own (a fighter's) gets one from whoever
// builds it. Destroying the kernel stops the ticks and disposes the container.
//
// A manager is driven by one kernel at a time: a second kernel on a shared
// manager logs an error and does not tick it again.

#include <memory>

#include "engine/core/Engine.h"

namespace engine {

class DiContainer;
class TickableManager;

class Kernel {
public:
    /// Runs after scene behaviours (which use the default order 0).
    static constexpr int kHookOrder = 100;

    explicit Kernel(std::shared_ptr<DiContainer> container, Engine* engine = Engine::Current());
    ~Kernel();
    Kernel(const Kernel&) = delete;
    Kernel& operator=(const Kernel&) = delete;

    /// ResolveRoots, then Initialize on every pending initializable.
    void Build();
    /// Initialize on every pending initializable of the container's manager.
    void Initialize();
    /// Stops ticking and disposes the container; once.
    void Dispose();

    DiContainer& Container() const { return *container_; }

private:
    std::shared_ptr<DiContainer> container_;
    std::shared_ptr<TickableManager> tickables_;
    Engine* engine_ = nullptr;
    PhaseHookHandle fixed_, update_, late_;
    bool disposed_ = false;
};

}  // namespace engine
