#pragma once
// CloneMap: what Instantiate has copied so far, original object or component
// -> its copy. Field copies use it to point references into the copied
// hierarchy at the matching copies (engine/scene/FieldCopy.h).

#include <type_traits>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

struct CloneMap {
    std::unordered_map<const Object*, Object*> copies;

    /// The copy of `obj` when it was copied, else `obj` itself.
    template <class T>
    T* Map(T* obj) const {
        if (!obj) return nullptr;
        const Object* key;
        if constexpr (std::is_base_of_v<Object, T>)
            key = obj;
        else
            key = dynamic_cast<const Object*>(obj);
        auto it = copies.find(key);
        if (it == copies.end()) return obj;
        return dynamic_cast<T*>(it->second);
    }
};

namespace detail {

/// What Instantiate needs from the module that knows the component types
/// (engine/scene/Instantiate.cpp): a default component of an original's type,
/// and, once the whole hierarchy is copied, the copy of its fields.
class ComponentCloner {
public:
    virtual ~ComponentCloner() = default;
    /// A default component of `original`'s type added to `copy`; null (and
    /// logged) when the type cannot be copied.
    virtual Component* AddCopy(GameObject& copy, const Component& original) = 0;
    /// Copies the fields of `original` onto `copy`, made by AddCopy.
    virtual void CopyFields(Component& copy, const Component& original, const CloneMap& map) = 0;
};

}  // namespace detail
}  // namespace engine
