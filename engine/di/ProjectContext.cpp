/*
 * Pairs one container with a Kernel that drives it; Build sets its flag before calling the kernel,
 * so a nested call returns at once.
 */
#include "engine/di/ProjectContext.h"

#include "engine/di/DiContainer.h"
#include "engine/di/Kernel.h"

namespace engine {

ProjectContext::ProjectContext(Engine& engine)
    : container_(std::make_shared<DiContainer>()),
      kernel_(std::make_unique<Kernel>(container_, &engine)) {}

ProjectContext::~ProjectContext() = default;

void ProjectContext::Build() {
    if (built_) return;
    built_ = true;
    kernel_->Build();
}

}  // namespace engine
