#pragma once
// What a file reference to an object means for a field or parameter of type
// T: the object itself, or the first T on a referenced game object, or the
// game object of a referenced component.

#include <type_traits>

#include "engine/core/GameObject.h"

namespace engine::detail {

/// Null when `obj` gives no T.
template <class T>
T* RefTarget(Object* obj) {
    if (auto* t = dynamic_cast<T*>(obj)) return t;
    if constexpr (std::is_convertible_v<GameObject*, T*>) {
        if (auto* c = dynamic_cast<Component*>(obj)) return c->gameObject();
    } else {
        if (auto* go = dynamic_cast<GameObject*>(obj)) return go->GetComponent<T>();
    }
    return nullptr;
}

}  // namespace engine::detail
