#pragma once
// Ref<T>: the non-owning handle game code keeps to scene objects and
// components (and to interfaces they implement). It reads as null once the
// target is destroyed, so `ref == nullptr` and `!ref` are the usual "is it
// still there" checks. Scene and prefab files store it by local file id;
// Instantiate points references inside the copied hierarchy into the copy.
//
// Throws: only Checked(), with MissingReferenceException, when the target is
// gone (the engine idiom's "access to a destroyed object"); every other call
// is noexcept in practice.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/reflect/ReferenceTraits.h"

namespace engine {

/// Thrown by `->` and `*` on a Ref whose target is gone. The engine's
/// callback loops catch and log it like any exception from a callback.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : life_(other.life_), ptr_(other.ptr_) {}

    /// The target, or null when it was never set or has been destroyed.
    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    void Reset(T* target = nullptr) {
        static_assert(
            requires { sizeof(T); },
            "a Ref<T> is set from a T* only where T is complete (include T's header, "
            "or define the function out of line)");
        ptr_ = target;
        life_.reset();
        if (!target) return;
        const Object* obj;
        if constexpr (std::is_base_of_v<Object, T>)
            obj = target;
        else
            obj = dynamic_cast<const Object*>(target);
        if (obj)
            life_ = LifeOf(*obj);
        else
            ptr_ = nullptr;  // not a scene object: nothing to track
    }

    /// True when both handles were set to the same object, even once it is
    /// destroyed; false for handles that were never set.
    template <class U>
    bool SameObject(const Ref<U>& other) const {
        return life_ && life_ == other.life_;
    }

    /// The same target as U when it is one (dynamic_cast), else null.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

private:
    template <class>
    friend class Ref;

    T* Checked() const {
        T* p = get();
        if (!p)
            throw MissingReferenceException(
                ptr_ ? "The object has been destroyed but it is still being accessed"
                     : "The object reference is not set");
        return p;
    }

    std::shared_ptr<const detail::ObjectLife> life_;
    T* ptr_ = nullptr;
};

/// `DynamicRefCast<Rigidbody>(componentRef)`: null when the target is not a U.
template <class U, class T>
Ref<U> DynamicRefCast(const Ref<T>& ref) {
    return ref.template As<U>();
}

template <class T>
struct ReferenceTraits<Ref<T>> {
    using Referenced = T;
    static Ref<T> Make(const std::shared_ptr<void>& object) {
        return Ref<T>(static_cast<T*>(object.get()));
    }
};

}  // namespace engine
