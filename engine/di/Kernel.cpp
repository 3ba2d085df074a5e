/*
 * Ties a container's TickableManager to three engine hooks and undoes that on disposal. The
 * constructor claims the manager through its driven_ flag, Build resolves the roots before running
 * the initializables, and Dispose gives up the hooks and the flag before it disposes the
 * container.
 */
#include "engine/di/Kernel.h"

#include "engine/di/DiContainer.h"
#include "engine/di/InitializableManager.h"
#include "engine/di/TickableManager.h"
#include "engine/log/Debug.h"

namespace engine {

Kernel::Kernel(std::shared_ptr<DiContainer> container, Engine* engine)
    : container_(std::move(container)), engine_(engine) {
    tickables_ = container_->TryResolve<TickableManager>();
    if (!tickables_) {
        Debug::LogError("Kernel: the container has no TickableManager");
        return;
    }
    if (tickables_->driven_) {
        Debug::LogError("Kernel: this TickableManager is already driven by another kernel");
        // A null tickables_ marks this kernel as not driving, so its Dispose leaves the other
        // kernel's flag alone yet still disposes the container. Build and Initialize also work
        // without it.
        tickables_.reset();
        return;
    }
    if (!engine_) {
        Debug::LogError("Kernel: no engine to tick in");
        tickables_.reset();
        return;
    }
    tickables_->driven_ = true;
    // The hooks hold the manager, not the kernel: the engine may outlive neither.
    auto manager = tickables_;
    fixed_ = engine_->AddHook(
        EnginePhase::FixedUpdate, [manager] { manager->FixedUpdate(); }, kHookOrder);
    update_ = engine_->AddHook(
        EnginePhase::Update, [manager] { manager->Update(); }, kHookOrder);
    late_ = engine_->AddHook(
        EnginePhase::LateUpdate, [manager] { manager->LateUpdate(); }, kHookOrder);
}

Kernel::~Kernel() {
    Dispose();
}

void Kernel::Build() {
    container_->ResolveRoots();
    Initialize();
}

void Kernel::Initialize() {
    if (auto initializables = container_->TryResolve<InitializableManager>())
        initializables->Initialize();
}

void Kernel::Dispose() {
    if (disposed_) return;
    // Set before any teardown, so a nested call, or the destructor after an explicit Dispose,
    // returns at once.
    disposed_ = true;
    if (tickables_) {
        // Only if the engine we hooked is still the live one.
        if (engine_ && Engine::Current() == engine_) {
            engine_->RemoveHook(fixed_);
            engine_->RemoveHook(update_);
            engine_->RemoveHook(late_);
        }
        tickables_->driven_ = false;
    }
    container_->Dispose();
}

}  // namespace engine
