#pragma once
// Serialised fields. A record, settings asset or component declares its fields
// once, by name, in declaration order:
//
//   struct WardrobeServiceSD {
//       std::vector<std::string> unlocked;
//       int worn = 0;
//       template <class V> void Fields(V& v) {
//           v("unlocked", unlocked);
//           v("worn", worn);
//       }
//   };
//
// A derived type calls its base first: `Base::Fields(v);`. The same declaration
// serves every visitor: JSON reading and writing (scenes, prefabs, settings,
// saves), copying on Instantiate and developer-facing dumps. A visitor is any
// type with `template <class T> void operator()(std::string_view name, T& field)`.

#include <string_view>
#include <type_traits>

namespace engine {

/// A visitor that ignores every field; used to detect `Fields`.
struct NullFieldVisitor {
    template <class T>
    void operator()(std::string_view, T&) {}
};

template <class T>
concept HasFields = requires(T& t, NullFieldVisitor& v) {
    t.Fields(v);
};

/// Visits the fields of `obj` with `visitor`.
template <HasFields T, class V>
void VisitFields(T& obj, V& visitor) {
    obj.Fields(visitor);
}

}  // namespace engine
