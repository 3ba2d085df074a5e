#pragma once
// The component types that scene files, prefabs and Instantiate can make by
// name: each entry adds the type to the TypeRegistry (full name, base,
// factory) and keeps type-erased operations generated from its `Fields`:
// add to a game object, read fields from JSON, write them, copy them from
// another instance; and the methods scene events in files may call.
// Registration is explicit, from start-up functions:
//
//   RegisterComponent<FloorButton, MonoBehaviour>("Brawnex.World.FloorButton");
//   RegisterComponent<LiftingPlatformController, MonoBehaviour>(
//       "Brawnex.World.LiftingPlatformController")
//       .EventMethod("ChangeStatus", &LiftingPlatformController::ChangeStatus)
//       .EventMethod<void(bool)>("SetStatus", &LiftingPlatformController::SetStatus);
//
// (the signature picks one overload of a name). Engine component types
// use the "Engine." prefix ("Engine.BoxCollider"); RegisterEngineComponents()
// (engine/core/CoreTypes.h) registers the core ones.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/CoreTypes.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonCodec.h"
#include "engine/json/JsonContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/FieldCopy.h"
#include "engine/scene/RefCodec.h"
#include "engine/scene/SceneEventMethod.h"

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
    /// The first component of this type (or a derived one) on `go`, or null.
    Component* (*find)(GameObject& go) = nullptr;
    /// `c` is of this type or a derived one.
    bool (*is)(const Component& c) = nullptr;
    /// Callable from scene events, in registration order; entries keep their
    /// address (events in loaded scenes point at them).
    std::deque<SceneEventMethod> methods;

    /// This type's own method of that name and argument kind, or null.
    const SceneEventMethod* FindOwnMethod(std::string_view name,
                                          SceneEventArgumentKind argument) const;
    /// Adds the method, or replaces the one of the same name and argument kind.
    void AddMethod(SceneEventMethod method);
};

/// What RegisterComponent returns: the entry, and the place to list the
/// type's scene event methods.
template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}
    operator const ComponentType&() const { return type_; }
    const ComponentType& type() const { return type_; }

    /// Lets scene events in files call `fn`, a method of T or a base of T,
    /// under `name`. The signature picks one overload of a name:
    /// EventMethod<void(bool)>("SetStatus", &Door::SetStatus).
    template <class Signature, class C>
    ComponentTypeBuilder& EventMethod(std::string_view name, Signature C::*fn) {
        static_assert(std::is_function_v<Signature>, "EventMethod takes a member function");
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the type or a base");
        type_.AddMethod(MakeSceneEventMethod(name, fn));
        return *this;
    }

private:
    ComponentType& type_;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    /// Registering a type again returns its entry.
    template <class T, class Base>
    ComponentTypeBuilder<T> Register(std::string_view fullName) {
        static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<Base, T>);
        static_assert(std::is_default_constructible_v<T>, "components need a default constructor");
        // Always passed on, so a registry cleared by a test gets it back.
        TypeRegistry::Instance().Register<T, Base>(fullName);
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
        type.find = [](GameObject& go) -> Component* { return go.GetComponent<T>(); };
        type.is = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        return ComponentTypeBuilder<T>(Add(std::move(type)));
    }

    const ComponentType* Find(std::type_index type) const;
    const ComponentType* FindByName(std::string_view fullName) const;
    /// The scene event method of `type` or of its nearest registered base
    /// that has one of that name and argument kind; null when none has.
    const SceneEventMethod* FindMethod(const ComponentType& type, std::string_view name,
                                       SceneEventArgumentKind argument) const;
    /// In registration order.
    std::vector<const ComponentType*> All() const;

private:
    ComponentType& Add(ComponentType type);

    std::vector<std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
    std::unordered_map<std::string, ComponentType*> byName_;
};

/// Registers the component type T (deriving from Base) under its full name.
template <class T, class Base>
ComponentTypeBuilder<T> RegisterComponent(std::string_view fullName) {
    return ComponentRegistry::Instance().Register<T, Base>(fullName);
}

}  // namespace engine
