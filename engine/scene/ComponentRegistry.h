#pragma once
// The component types that scene files, prefabs and Instantiate can make by
// name: each entry adds the type to the TypeRegistry (full name, base,
// factory) and keeps type-erased operations generated from its `Fields`:
// add to a game object, read fields from JSON, write them, copy them from
// another instance. Registration is explicit, from start-up functions:
//
//   RegisterComponent<FighterHealth, MonoBehaviour>("Brawnex.Fighters.FighterHealth");
//   RegisterComponent<Sword, MonoBehaviour, IWeapon>("Brawnex.World.Sword");  // with interfaces
//
// Engine component types use the "Engine." prefix ("Engine.BoxCollider");
// RegisterEngineComponents() registers the ones of this module.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/json/JsonCodec.h"
#include "engine/json/JsonContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/FieldCopy.h"
#include "engine/scene/RefCodec.h"

namespace engine {

struct ComponentType {
    std::string fullName;
    std::type_index type = typeid(void);
    /// Adds a default instance (AddComponent); null when refused.
    Component* (*add)(GameObject& go) = nullptr;
    void (*read)(Component& c, const Json& fields, JsonReadContext& ctx) = nullptr;
    void (*write)(const Component& c, Json& fields, JsonWriteContext& ctx) = nullptr;
    /// `dst` and `src` are both of this type.
    void (*copy)(Component& dst, const Component& src, const CloneMap& map) = nullptr;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    /// Registering a type again returns its entry. `Interfaces` are further
    /// direct bases the type registry should know (for lookups by base type).
    template <class T, class Base, class... Interfaces>
    const ComponentType& Register(std::string_view fullName) {
        static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<Base, T>);
        static_assert(std::is_default_constructible_v<T>, "components need a default constructor");
        // Always passed on, so a registry cleared by a test gets it back.
        TypeRegistry::Instance().Register<T, Base, Interfaces...>(fullName);
        ComponentType type;
        type.fullName = std::string(fullName);
        type.type = typeid(T);
        type.add = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
        type.read = [](Component& c, const Json& fields, JsonReadContext& ctx) {
            ReadFields(fields, static_cast<T&>(c), ctx);
        };
        type.write = [](const Component& c, Json& fields, JsonWriteContext& ctx) {
            WriteFields(fields, static_cast<const T&>(c), ctx);
        };
        type.copy = [](Component& dst, const Component& src, const CloneMap& map) {
            CopyFields(static_cast<T&>(dst), static_cast<const T&>(src), map);
        };
        return Add(type);
    }

    const ComponentType* Find(std::type_index type) const;
    const ComponentType* FindByName(std::string_view fullName) const;
    /// In registration order.
    std::vector<const ComponentType*> All() const;

private:
    const ComponentType& Add(const ComponentType& type);

    std::vector<std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
    std::unordered_map<std::string, ComponentType*> byName_;
};

/// Registers the component type T (deriving from Base and Interfaces) under
/// its full name.
template <class T, class Base, class... Interfaces>
const ComponentType& RegisterComponent(std::string_view fullName) {
    return ComponentRegistry::Instance().Register<T, Base, Interfaces...>(fullName);
}

/// Registers the engine's own component and base types ("Engine.Transform",
/// "Engine.MonoBehaviour", ...). Called once by the app and by tests;
/// repeated calls do nothing.
void RegisterEngineComponents();

}  // namespace engine
