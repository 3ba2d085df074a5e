#pragma once
// Registry of the types that must be found by name or by base type: saved
// records read back from their stored type name, components named in scene
// files, implementations of an interface discovered at start-up.
//
// Each type registers its full name ("Namespace.Point.Type", nested types after
// "+"), its module name, its bases and a default factory. Registration happens
// in explicit registration functions called in a fixed order at start-up (no
// static initialisers, which static libraries may drop and which run in no
// fixed order), so `GetImplementations` answers in an order the code controls.
// A type that declares a member table (Members.h) gets it with its entry.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Members.h"

namespace engine {

struct TypeInfo {
    std::string fullName;  // "Brawnex.Services.Wardrobe.WardrobeServiceSD"
    std::string name;      // "WardrobeServiceSD"
    std::string module;    // "Brawnex"
    std::type_index cppType = typeid(void);
    std::vector<std::type_index> bases;  // direct bases
    bool isAbstract = false;
    bool isGeneric = false;
    size_t order = 0;  // registration sequence
    /// Makes a default instance; empty for abstract types.
    std::function<std::shared_ptr<void>()> factory;
    /// One pointer conversion per entry of `bases`.
    std::vector<std::shared_ptr<void> (*)(const std::shared_ptr<void>&)> upcasts;
    /// The type's own member table, in declaration order (see Members.h).
    std::vector<MemberInfo> members;

    /// The listed member of that name and kind, or null. Bases are not searched.
    const MemberInfo* FindMember(std::string_view memberName, MemberKind kind) const {
        for (const auto& member : members)
            if (member.kind == kind && member.name == memberName) return &member;
        return nullptr;
    }

    /// "<full name>, <module>", the form stored in saved records.
    std::string QualifiedName() const { return fullName + ", " + module; }
};

class TypeRegistry {
public:
    /// The process-wide registry.
    static TypeRegistry& Instance();

    /// Registers T with its direct bases. Registering a type again returns the
    /// existing entry unchanged. `module` empty: derived from the namespace
    /// (see SetModuleForNamespace), else the first namespace segment.
    template <class T, class... Bases>
    const TypeInfo& Register(std::string_view fullName, std::string_view module = {}) {
        static_assert((std::is_base_of_v<Bases, T> && ...), "Bases must be bases of T");
        if (const TypeInfo* existing = Find(typeid(T))) return *existing;
        TypeInfo info;
        info.fullName = std::string(fullName);
        info.cppType = typeid(T);
        info.bases = {std::type_index(typeid(Bases))...};
        info.isAbstract = std::is_abstract_v<T>;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.factory = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        info.upcasts = {UpcastStep<T, Bases>()...};
        if constexpr (HasMembers<T>) {
            MemberTableBuilder<T> builder(info.members);
            T::Members(builder);
        }
        return Add(std::move(info), module);
    }

    /// Registers a generic (template) instance such as a list of records; it is
    /// never reported as an implementation.
    template <class T, class... Bases>
    const TypeInfo& RegisterGeneric(std::string_view fullName, std::string_view module = {}) {
        const TypeInfo& info = Register<T, Bases...>(fullName, module);
        MarkGeneric(info.cppType);
        return info;
    }

    /// Module name for every type whose full name starts with `ns` + "."
    /// (the longest matching prefix wins).
    void SetModuleForNamespace(std::string_view ns, std::string_view module);

    const TypeInfo* FindByName(std::string_view fullName) const;
    /// Accepts "<full name>, <module>" or the bare full name.
    const TypeInfo* FindByQualifiedName(std::string_view qualified) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(typeid(T));
    }

    /// True when `type` is `base` or derives from it through registered bases.
    bool IsAssignable(std::type_index base, std::type_index type) const;
    template <class Base, class T>
    bool IsAssignable() const {
        return IsAssignable(typeid(Base), typeid(T));
    }

    /// Concrete, non-generic types assignable to `base`, `base` itself
    /// excluded, in registration order.
    std::vector<const TypeInfo*> GetImplementations(std::type_index base) const;
    template <class Base>
    std::vector<const TypeInfo*> GetImplementations() const {
        return GetImplementations(typeid(Base));
    }
    /// Every registered type assignable to `base` (abstract and generic ones
    /// and `base` itself included), in registration order.
    std::vector<const TypeInfo*> GetAssignableTypes(std::type_index base) const;

    std::vector<const TypeInfo*> All() const;

    /// Makes a default instance of the type when it is assignable to Base;
    /// null otherwise (abstract type, no factory, unrelated type).
    template <class Base>
    std::shared_ptr<Base> Create(const TypeInfo& info) const {
        if (!info.factory) return nullptr;
        return std::static_pointer_cast<Base>(Upcast(info.factory(), info.cppType, typeid(Base)));
    }

    /// Converts a pointer to an object of dynamic type `from` into a pointer to
    /// its registered base `to` (pointer adjustments included); null when `to`
    /// is not a registered base of `from`.
    std::shared_ptr<void> Upcast(std::shared_ptr<void> p, std::type_index from,
                                 std::type_index to) const;

    /// Forgets every type (tests).
    void Clear();

private:
    const TypeInfo& Add(TypeInfo info, std::string_view module);
    void MarkGeneric(std::type_index type);
    std::string ModuleFor(std::string_view fullName) const;
    template <class T, class Base>
    static auto UpcastStep() -> std::shared_ptr<void> (*)(const std::shared_ptr<void>&) {
        return [](const std::shared_ptr<void>& p) -> std::shared_ptr<void> {
            return std::static_pointer_cast<Base>(std::static_pointer_cast<T>(p));
        };
    }

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::vector<std::pair<std::string, std::string>> moduleRules_;
};

}  // namespace engine
