#pragma once
// How the container injects a scene component it only knows as a Component
// (scene objects, prefab copies, installers listed in a scene file): by the
// inject methods of the component's class, registered once per class from the
// start-up registration functions,
//
//     RegisterInjectableComponent<FighterHealth, MonoBehaviour>("Brawnex.Fighters.FighterHealth");
//
// which also registers the component type for scene files and Instantiate. A
// class that is not registered here is injected by its nearest registered base
// class (through the type registry's bases); with none it is left alone.

#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/RegisterComponent.h"

namespace engine {

class SceneInjectors {
public:
    using Injector = void (*)(DiContainer& container, Component& component);

    /// The process-wide table.
    static SceneInjectors& Instance();

    /// Registers T's inject methods; a class without any needs no entry.
    template <class T>
    void Register() {
        static_assert(std::is_base_of_v<Component, T>, "SceneInjectors holds component types");
        if constexpr (HasInjectMethods<T>)
            Add(typeid(T), [](DiContainer& container, Component& component) {
                if (auto* object = dynamic_cast<T*>(&component)) container.Inject(*object);
            });
    }

    /// Injects `component`; false when neither its class nor a base is registered.
    bool Inject(DiContainer& container, Component& component) const;
    bool IsRegistered(std::type_index type) const { return injectors_.count(type) != 0; }

private:
    void Add(std::type_index type, Injector injector);

    std::unordered_map<std::type_index, Injector> injectors_;
};

/// Registers the component type T (deriving from Base) for scene files and
/// Instantiate, and its inject methods for the container.
template <class T, class Base>
ComponentTypeBuilder<T> RegisterInjectableComponent(std::string_view fullName) {
    ComponentTypeBuilder<T> type = RegisterComponent<T, Base>(fullName);
    SceneInjectors::Instance().Register<T>();
    return type;
}

}  // namespace engine
