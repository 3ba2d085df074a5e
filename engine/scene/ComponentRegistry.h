#pragma once
// The component types that scene files, prefabs and Instantiate can make by
// name: each entry keeps type-erased operations generated from the type's
// `Fields`: add to a game object, read fields from JSON, write them, copy them
// from another instance; and the methods scene events in files may call.
// Entries are made by RegisterComponent (RegisterComponent.h), from start-up
// registration functions; this header is the lookup side and needs no JSON.
//
// Engine component types use the "Engine." prefix ("Engine.BoxCollider");
// RegisterEngineComponents() (engine/core/CoreTypes.h) registers the core ones.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Fwd.h"
#include "engine/json/JsonFwd.h"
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

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    /// Adds an entry (RegisterComponent); a type registered again keeps its
    /// first entry, which is returned.
    ComponentType& Add(ComponentType type);

    const ComponentType* Find(std::type_index type) const;
    const ComponentType* FindByName(std::string_view fullName) const;
    /// The scene event method of `type` or of its nearest registered base
    /// that has one of that name and argument kind; null when none has.
    const SceneEventMethod* FindMethod(const ComponentType& type, std::string_view name,
                                       SceneEventArgumentKind argument) const;
    /// In registration order.
    std::vector<const ComponentType*> All() const;

private:
    std::vector<std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
    std::unordered_map<std::string, ComponentType*> byName_;
};

}  // namespace engine
