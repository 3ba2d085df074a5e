/*
 * Looks up the engine's navigation service and keeps its list of added meshes. Current() gives
 * null once shutdown has begun, while Find() makes no such test and never creates the service.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

NavigationSystem* NavigationSystem::Current() {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) return nullptr;
    return &engine->Service<NavigationSystem>();
}

NavigationSystem* NavigationSystem::Find() {
    Engine* engine = Engine::Current();
    return engine ? engine->FindService<NavigationSystem>() : nullptr;
}

NavMeshDataInstance NavigationSystem::Add(std::shared_ptr<NavMeshData> data) {
    if (!data) return {};
    // Incremented before use, so ids start at 1 and 0 stays the invalid instance.
    meshes_.emplace_back(++lastId_, std::move(data));
    return {lastId_};
}

void NavigationSystem::Remove(NavMeshDataInstance instance) {
    std::erase_if(meshes_, [&](const auto& entry) { return entry.first == instance.id; });
}

}  // namespace engine
