#pragma once
// Registration of a component type that scene files, prefabs and Instantiate
// can make by name, called from the explicit registration functions run at
// start-up (and by tests):
//
//   RegisterComponent<FloorButton, MonoBehaviour>("Brawnex.World.FloorButton");
//   RegisterComponent<Sword, MonoBehaviour, IWeapon>("Brawnex.World.Sword");  // with interfaces
//   RegisterComponent<LiftingPlatformController, MonoBehaviour>(
//       "Brawnex.World.LiftingPlatformController")
//       .EventMethod("ChangeStatus", &LiftingPlatformController::ChangeStatus)
//       .EventMethod<void(bool)>("SetStatus", &LiftingPlatformController::SetStatus);
//
// The type joins the TypeRegistry (full name, base, factory) and the
// ComponentRegistry (its add, JSON read and write, and field copy), which are
// generated here from its `Fields`; hence the JSON codecs this header brings.

#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/json/JsonCodec.h"
#include "engine/json/JsonContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCopy.h"
#include "engine/scene/RefCodec.h"

namespace engine {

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

/// Registers the component type T (deriving from Base) under its full name and
/// returns its entry; registering a type again returns its first entry.
/// `Interfaces` are further direct bases the type registry should know (for
/// lookups by base type).
template <class T, class Base, class... Interfaces>
ComponentTypeBuilder<T> RegisterComponent(std::string_view fullName) {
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
    type.find = [](GameObject& go) -> Component* { return go.GetComponent<T>(); };
    type.is = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    return ComponentTypeBuilder<T>(ComponentRegistry::Instance().Add(std::move(type)));
}

}  // namespace engine
