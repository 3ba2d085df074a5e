#pragma once
// A method that scene and prefab files may wire to a scene event: its name,
// the kind of its one fixed argument (none, bool, int, float, text or object
// reference) and a type-erased call. Each component type lists its callable
// methods where it is registered (ComponentTypeBuilder::EventMethod); a file
// can reach no other method, whatever name it gives.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/RefTarget.h"

namespace engine {

/// The fixed argument a wired call passes; also its member name in files.
enum class SceneEventArgumentKind {
    None = 0,
    Bool = 1,
    Int = 2,
    Float = 3,
    String = 4,
    Object = 5
};
constexpr auto EnumEntries(SceneEventArgumentKind) {
    using K = SceneEventArgumentKind;
    return std::array{EnumEntry{K::None, "none"},     EnumEntry{K::Bool, "bool"},
                      EnumEntry{K::Int, "int"},       EnumEntry{K::Float, "float"},
                      EnumEntry{K::String, "string"}, EnumEntry{K::Object, "object"}};
}

/// The argument's value; an object argument is already of the parameter's type.
using SceneEventArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

struct SceneEventMethod {
    std::string name;
    SceneEventArgumentKind argument = SceneEventArgumentKind::None;
    /// Calls the method on `target` (a component of the registered type).
    std::function<void(Component& target, const SceneEventArgument& argument)> invoke;
    /// Object arguments: what a file reference to `obj` means for the
    /// parameter (obj itself, or the component of the parameter's type on
    /// it); null when it has none. `parameterType` is that type.
    Object* (*objectOf)(Object* obj) = nullptr;
    std::type_index parameterType = typeid(void);
};

namespace detail {

template <class P>
constexpr SceneEventArgumentKind SceneEventArgumentKindOf() {
    using K = SceneEventArgumentKind;
    if constexpr (std::is_same_v<P, bool>)
        return K::Bool;
    else if constexpr (std::is_integral_v<P>)
        return K::Int;
    else if constexpr (std::is_floating_point_v<P>)
        return K::Float;
    else if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>)
        return K::String;
    else if constexpr (std::is_pointer_v<P> &&
                       std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<P>>>)
        return K::Object;
    else
        static_assert(sizeof(P) == 0,
                      "a scene event method takes no argument, or one bool, integer, float, "
                      "text or pointer to a scene object");
}

template <class P>
P SceneEventArgumentAs(const SceneEventArgument& a) {
    constexpr SceneEventArgumentKind kind = SceneEventArgumentKindOf<P>();
    if constexpr (kind == SceneEventArgumentKind::Bool) {
        const bool* v = std::get_if<bool>(&a);
        return v && *v;
    } else if constexpr (kind == SceneEventArgumentKind::Int) {
        const int* v = std::get_if<int>(&a);
        return static_cast<P>(v ? *v : 0);
    } else if constexpr (kind == SceneEventArgumentKind::Float) {
        const float* v = std::get_if<float>(&a);
        return static_cast<P>(v ? *v : 0.0f);
    } else if constexpr (kind == SceneEventArgumentKind::String) {
        static const std::string empty;
        const std::string* v = std::get_if<std::string>(&a);
        return P(v ? *v : empty);
    } else {
        const Ref<Object>* v = std::get_if<Ref<Object>>(&a);
        return v ? dynamic_cast<P>(v->get()) : nullptr;
    }
}

}  // namespace detail

/// The entry for `fn`, a member of C (or of a base of C) without argument or
/// with one argument of a kind above; its result is ignored.
template <class C, class R>
SceneEventMethod MakeSceneEventMethod(std::string_view name, R (C::*fn)()) {
    SceneEventMethod m;
    m.name = std::string(name);
    m.invoke = [fn](Component& target, const SceneEventArgument&) {
        if (auto* t = dynamic_cast<C*>(&target)) (t->*fn)();
    };
    return m;
}

template <class C, class R, class A>
SceneEventMethod MakeSceneEventMethod(std::string_view name, R (C::*fn)(A)) {
    using P = std::remove_cvref_t<A>;
    constexpr SceneEventArgumentKind kind = detail::SceneEventArgumentKindOf<P>();
    SceneEventMethod m;
    m.name = std::string(name);
    m.argument = kind;
    m.invoke = [fn](Component& target, const SceneEventArgument& argument) {
        if (auto* t = dynamic_cast<C*>(&target))
            (t->*fn)(detail::SceneEventArgumentAs<P>(argument));
    };
    if constexpr (kind == SceneEventArgumentKind::Object) {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<P>>;
        m.objectOf = [](Object* obj) -> Object* {
            Pointee* target = detail::RefTarget<Pointee>(obj);
            return target ? static_cast<Object*>(target) : nullptr;
        };
        m.parameterType = typeid(Pointee);
    }
    return m;
}

}  // namespace engine
