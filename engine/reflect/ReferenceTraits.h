#pragma once
// How a value type refers to an object, for code that writes references it
// found at run time (member tables, see Members.h). A pointer-like type
// specialises ReferenceTraits next to its own declaration:
//
//   template <class T> struct ReferenceTraits<Ref<T>> {
//       using Referenced = T;
//       static Ref<T> Make(const std::shared_ptr<void>& object);  // object points to a T
//   };
//
// Plain pointers are covered here; Ref<T> and AssetRef<T> in their headers.

#include <memory>

namespace engine {

/// Not a reference: the primary template has no `Referenced`.
template <class R>
struct ReferenceTraits {};

template <class T>
struct ReferenceTraits<T*> {
    using Referenced = T;
    static T* Make(const std::shared_ptr<void>& object) { return static_cast<T*>(object.get()); }
};

template <class R>
concept ReferenceType = requires {
    typename ReferenceTraits<R>::Referenced;
};

}  // namespace engine
