#pragma once
// The type name written in "$type": "<full name>, <module>". Registered types
// (records, enums) take theirs from the TypeRegistry; built-in values and
// collections have fixed generic names built from their parts:
//
//   std::string, int32_t, float ...  "System.String, mscorlib", "System.Int32, mscorlib",
//   "System.Single, mscorlib" DateTime                         "System.DateTime, mscorlib"
//   std::vector<T>                   "System.Collections.Generic.List`1[[<T>]], mscorlib"
//   std::array<T, N>                 "<T full name>[], <T module>"
//   maps K -> V                      "System.Collections.Generic.Dictionary`2[[<K>],[<V>]],
//   mscorlib" std::pair<K, V> "System.Collections.Generic.KeyValuePair`2[[<K>],[<V>]], mscorlib"
//   std::optional<T>                 "System.Nullable`1[[<T>]], mscorlib"
//
// where <T> is T's own qualified name. A type whose name (or a part's name) is
// unknown has the empty name. Specialise JsonTypeName<T> to name other types.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/calendar/DateTime.h"
#include "engine/json/JsonRecordRegistry.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

/// Module of the built-in and generic names.
inline constexpr std::string_view kJsonCoreModule = "mscorlib";

namespace detail {
/// "<generic>[[<a>],[<b>]], mscorlib", or empty when a part has no name.
inline std::string GenericTypeName(std::string_view generic,
                                   std::initializer_list<std::string> parts) {
    std::string out(generic);
    out += '[';
    bool first = true;
    for (const auto& part : parts) {
        if (part.empty()) return {};
        if (!first) out += ',';
        out += '[' + part + ']';
        first = false;
    }
    out += "], ";
    out += kJsonCoreModule;
    return out;
}

template <class T>
constexpr const char* BuiltinTypeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "System.Boolean";
    else if constexpr (std::is_same_v<T, std::string>)
        return "System.String";
    else if constexpr (std::is_same_v<T, float>)
        return "System.Single";
    else if constexpr (std::is_same_v<T, double>)
        return "System.Double";
    else if constexpr (std::is_same_v<T, DateTime>)
        return "System.DateTime";
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char>) {
        constexpr bool s = std::is_signed_v<T>;
        if constexpr (sizeof(T) == 1)
            return s ? "System.SByte" : "System.Byte";
        else if constexpr (sizeof(T) == 2)
            return s ? "System.Int16" : "System.UInt16";
        else if constexpr (sizeof(T) == 4)
            return s ? "System.Int32" : "System.UInt32";
        else
            return s ? "System.Int64" : "System.UInt64";
    } else
        return nullptr;
}
}  // namespace detail

template <class T, class Enable = void>
struct JsonTypeName {
    static std::string Get() {
        if constexpr (detail::BuiltinTypeName<T>() != nullptr) {
            return std::string(detail::BuiltinTypeName<T>()) + ", " + std::string(kJsonCoreModule);
        } else {
            const TypeInfo* info = TypeRegistry::Instance().Find(typeid(T));
            return info ? info->QualifiedName() : std::string();
        }
    }
};

template <class T, class A>
struct JsonTypeName<std::vector<T, A>> {
    static std::string Get() {
        return detail::GenericTypeName("System.Collections.Generic.List`1",
                                       {JsonTypeName<T>::Get()});
    }
};

template <class T, size_t N>
struct JsonTypeName<std::array<T, N>> {
    static std::string Get() {
        const std::string elem = JsonTypeName<T>::Get();
        if (elem.empty()) return {};
        auto [name, module] = JsonRecordRegistry::SplitQualifiedName(elem);
        return std::string(name) + "[], " + std::string(module);
    }
};

template <class T>
struct JsonTypeName<std::optional<T>> {
    static std::string Get() {
        return detail::GenericTypeName("System.Nullable`1", {JsonTypeName<T>::Get()});
    }
};

template <class K, class V>
struct JsonTypeName<std::pair<K, V>> {
    static std::string Get() {
        return detail::GenericTypeName(
            "System.Collections.Generic.KeyValuePair`2",
            {JsonTypeName<std::remove_const_t<K>>::Get(), JsonTypeName<V>::Get()});
    }
};

namespace detail {
template <class K, class V>
std::string DictionaryTypeName() {
    return GenericTypeName("System.Collections.Generic.Dictionary`2",
                           {JsonTypeName<K>::Get(), JsonTypeName<V>::Get()});
}
}  // namespace detail

template <class K, class V, class C, class A>
struct JsonTypeName<std::map<K, V, C, A>> {
    static std::string Get() { return detail::DictionaryTypeName<K, V>(); }
};
template <class K, class V, class H, class E, class A>
struct JsonTypeName<std::unordered_map<K, V, H, E, A>> {
    static std::string Get() { return detail::DictionaryTypeName<K, V>(); }
};
template <class K, class V, class C, class A>
struct JsonTypeName<nlohmann::ordered_map<K, V, C, A>> {
    static std::string Get() { return detail::DictionaryTypeName<K, V>(); }
};

}  // namespace engine
