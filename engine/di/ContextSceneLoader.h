#pragma once
// ContextSceneLoader: a container's way to load a scene whose SceneContext
// builds its container under this one. The game scene's services load the
// arena scenes with it, so an arena's installers and components resolve the
// game scene's services (battle, arenas, items) from their parent.
//
//     ContextSceneLoader loader(gameContainer);
//     loader.LoadSceneAsync("Factory", LoadSceneMode::Additive, LoadSceneRelationship::Child);
//
// The parent is handed to the scene's context when its Awake runs and wins
// over the context's own `parentScene`. Main thread only.

#include <memory>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/di/Inject.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

class DiContainer;

/// Whose child the loaded scene's container becomes.
enum class LoadSceneRelationship {
    None = 0,     // the context's own choice (parentScene, else the project context)
    Child = 1,    // this loader's container
    Sibling = 2,  // the parent of this loader's container (None when it has none)
};

class ContextSceneLoader {
public:
    using Inject = InjectCtor<DiContainer&>;

    /// The container must outlive the scenes loaded as its children.
    explicit ContextSceneLoader(DiContainer& container) : container_(&container) {}

    /// SceneManager::LoadSceneAsync with the parent set as `relationship` says.
    /// Null (logged by the scene manager) on a bad name or a missing file.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single,
        LoadSceneRelationship relationship = LoadSceneRelationship::None);

private:
    DiContainer* container_;
};

}  // namespace engine
