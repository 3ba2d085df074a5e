#pragma once
// Registration of a section behaviour, from the start-up registration
// functions: the panel discovers the concrete classes in registration order
// and injects each through its own class's Construct (when it has one).
//
//     RegisterDevMenuBehaviour<DevMenuBehaviourGameplay, CustomDevMenuBehaviour>(
//         "Brawnex.DevMenu.DevMenuBehaviourGameplay");

#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "devtools/panel/DevMenuBehaviour.h"
#include "engine/di/DiContainer.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orvello::DevPanel {

/// The process-wide table of the behaviours' inject methods.
class DevMenuBehaviourInjectors {
public:
    using Injector = void (*)(engine::DiContainer& container, DevMenuBehaviour& behaviour);

    static DevMenuBehaviourInjectors& Instance();

    template <class T>
    void Register() {
        if constexpr (engine::HasInjectMethods<T>)
            injectors_[typeid(T)] = [](engine::DiContainer& container, DevMenuBehaviour& b) {
                container.Inject(static_cast<T&>(b));
            };
    }

    /// Injects `behaviour` by its own class; a class without inject methods
    /// is left alone. Throws what the container throws (a missing binding).
    void Inject(engine::DiContainer& container, DevMenuBehaviour& behaviour) const;

private:
    std::unordered_map<std::type_index, Injector> injectors_;
};

template <class T, class Base = DevMenuBehaviour>
void RegisterDevMenuBehaviour(std::string_view fullName) {
    static_assert(std::is_base_of_v<DevMenuBehaviour, T>, "T must be a DevMenuBehaviour");
    engine::TypeRegistry::Instance().Register<T, Base>(fullName);
    if constexpr (!std::is_abstract_v<T>) DevMenuBehaviourInjectors::Instance().Register<T>();
}

}  // namespace Orvello::DevPanel
