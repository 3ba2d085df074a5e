/*
 * Maps a class to one injector function and runs just the one held for the component's nearest
 * class, so base entries are not run in addition.
 */
#include "engine/di/SceneInjectors.h"

#include "engine/di/detail/NearestRegistered.h"

namespace engine {

SceneInjectors& SceneInjectors::Instance() {
    static SceneInjectors instance;
    return instance;
}

void SceneInjectors::Add(std::type_index type, Injector injector) {
    // Assignment, so registering a class again replaces its entry.
    injectors_[type] = injector;
}

bool SceneInjectors::Inject(DiContainer& container, Component& component) const {
    // The nearest registered class wins.
    const auto type = detail::NearestRegistered(
        typeid(component), [this](std::type_index t) { return injectors_.count(t) != 0; });
    if (!type) return false;
    injectors_.at(*type)(container, component);
    return true;
}

}  // namespace engine
