#pragma once
// CachedComponent<T>: GameObject::GetComponent<T>() for code on a per-step
// path that asks the same objects again and again (GetComponent is a
// dynamic_cast over the object's components). The answer is kept until the
// object's component list changes (GameObject::componentChanges) or another
// object is asked; objects are told apart by instance id, so an object
// made where a destroyed one was is searched afresh.

#include <cstdint>

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
class CachedComponent {
public:
    /// The first T on `go`, or null.
    T* Get(const GameObject& go) {
        const int id = go.GetInstanceID();
        const uint64_t changes = go.componentChanges();
        if (id != id_ || changes != changes_) {
            found_ = go.GetComponent<T>();
            id_ = id;
            changes_ = changes;
        }
        return found_;
    }

private:
    int id_ = 0;  // instance ids start at 1
    uint64_t changes_ = 0;
    T* found_ = nullptr;
};

}  // namespace engine
