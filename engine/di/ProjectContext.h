#pragma once
// The container above every scene's, as an engine service: the app installs
// the bindings shared by all scenes into it and builds it before the first
// scene loads; a SceneContext with no other parent becomes its child. Its
// Kernel ticks the project-level tickables; it is disposed with the engine.
//
//     auto& project = engine.Service<ProjectContext>();
//     project.Container().Install<ProjectInstaller>();
//     project.Build();

#include <memory>

namespace engine {

class DiContainer;
class Engine;
class Kernel;

class ProjectContext {
public:
    explicit ProjectContext(Engine& engine);
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    DiContainer& Container() const { return *container_; }
    const std::shared_ptr<DiContainer>& ContainerPtr() const { return container_; }

    /// Builds the eager singletons and initializes; once.
    void Build();
    bool IsBuilt() const { return built_; }

private:
    std::shared_ptr<DiContainer> container_;
    std::unique_ptr<Kernel> kernel_;
    bool built_ = false;
};

}  // namespace engine
