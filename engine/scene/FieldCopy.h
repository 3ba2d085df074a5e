#pragma once
// Copies the serialised fields (`Fields`) of one component onto another of the
// same type, as Instantiate does: values are assigned, and every Ref that
// points into the copied hierarchy is redirected to the matching copy
// (references to anything outside stay as they are). A field type that keeps
// references its own way (SceneEvent) remaps them in `RemapRefs(map)`.

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Fields.h"

namespace engine {

namespace detail {

template <class T>
struct IsRefHandle : std::false_type {};
template <class T>
struct IsRefHandle<Ref<T>> : std::true_type {};

struct RefRemapVisitor;

template <class T>
void RemapRefs(T& value, const CloneMap& map);

struct RefRemapVisitor {
    const CloneMap& map;
    template <class T>
    void operator()(std::string_view, T& field) {
        RemapRefs(field, map);
    }
};

template <class T>
void RemapRefs(T& value, const CloneMap& map) {
    if constexpr (requires { value.RemapRefs(map); }) {
        value.RemapRefs(map);  // types that hold references their own way
    } else if constexpr (IsRefHandle<T>::value) {
        value = Ref<typename T::element_type>(map.Map(value.get()));
    } else if constexpr (requires {
                             typename T::value_type;
                             value.begin();
                             value.end();
                         } &&
                         !std::is_convertible_v<T, std::string_view>) {
        for (auto&& element : value) RemapRefs(element, map);
    } else if constexpr (requires {
                             value.first;
                             value.second;
                         }) {
        RemapRefs(value.second, map);  // keys are never references
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        if (value.has_value()) RemapRefs(*value, map);
    } else if constexpr (HasFields<T>) {
        RefRemapVisitor visitor{map};
        value.Fields(visitor);
    }
}

struct FieldAddressCollector {
    std::vector<const void*> addresses;
    template <class T>
    void operator()(std::string_view, T& field) {
        addresses.push_back(&field);
    }
};

struct FieldAssigner {
    const std::vector<const void*>& addresses;
    const CloneMap& map;
    size_t index = 0;
    template <class T>
    void operator()(std::string_view, T& field) {
        if (index >= addresses.size()) return;
        field = *static_cast<const T*>(addresses[index++]);
        RemapRefs(field, map);
    }
};

}  // namespace detail

/// `dst` and `src` have the same dynamic type T.
template <class T>
void CopyFields(T& dst, const T& src, const CloneMap& map) {
    detail::FieldAddressCollector collect;
    const_cast<T&>(src).Fields(collect);  // Fields only takes addresses here
    detail::FieldAssigner assign{collect.addresses, map};
    dst.Fields(assign);
}

}  // namespace engine
