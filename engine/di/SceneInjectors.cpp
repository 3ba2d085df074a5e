#include "engine/di/SceneInjectors.h"

#include <deque>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

SceneInjectors& SceneInjectors::Instance() {
    static SceneInjectors instance;
    return instance;
}

void SceneInjectors::Add(std::type_index type, Injector injector) {
    injectors_[type] = injector;
}

bool SceneInjectors::Inject(DiContainer& container, Component& component) const {
    // Breadth first over the registered bases: the nearest registered class wins.
    std::deque<std::type_index> pending{std::type_index(typeid(component))};
    while (!pending.empty()) {
        const std::type_index type = pending.front();
        pending.pop_front();
        auto it = injectors_.find(type);
        if (it != injectors_.end()) {
            it->second(container, component);
            return true;
        }
        if (const TypeInfo* info = TypeRegistry::Instance().Find(type))
            pending.insert(pending.end(), info->bases.begin(), info->bases.end());
    }
    return false;
}

}  // namespace engine
