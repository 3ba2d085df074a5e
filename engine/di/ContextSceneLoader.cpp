#include "engine/di/ContextSceneLoader.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/di/detail/SceneContextParents.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// The container as a shared pointer: owning when it is owned by one, else a
// plain handle (the caller keeps it alive, as CreateSubContainer says).
std::shared_ptr<DiContainer> Share(DiContainer* container) {
    if (!container) return nullptr;
    if (auto owned = container->weak_from_this().lock()) return owned;
    return std::shared_ptr<DiContainer>(std::shared_ptr<DiContainer>(), container);
}

}  // namespace

std::shared_ptr<AsyncOperation> ContextSceneLoader::LoadSceneAsync(
    std::string_view name, LoadSceneMode mode, LoadSceneRelationship relationship) {
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(name, mode);
    if (!op) return nullptr;
    DiContainer* parent = nullptr;
    if (relationship == LoadSceneRelationship::Child) parent = container_;
    if (relationship == LoadSceneRelationship::Sibling) parent = container_->Parent();
    Engine* engine = Engine::Current();
    if (!parent || !engine) return op;

    auto& parents = engine->Service<detail::SceneContextParents>();
    parents.Add(op.get(), std::string(name), Share(parent));
    // A scene without a context, or a load that failed, leaves nothing behind.
    const AsyncOperation* key = op.get();
    op->completed.Subscribe([key](const AsyncOperation&) {
        if (Engine* current = Engine::Current())
            if (auto* pending = current->FindService<detail::SceneContextParents>())
                pending->Withdraw(key);
    });
    return op;
}

}  // namespace engine
