#pragma once
// A record of a type known only at run time: what an adapter rebuilds from a
// stored text that names its own type. The preference manager keeps these in
// its cache and compares their types with the caller's default.

#include <memory>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

struct AnyRecord {
    /// Points to an object of exactly `type->cppType`.
    std::shared_ptr<void> value;
    const TypeInfo* type = nullptr;

    explicit operator bool() const { return value && type; }

    /// The object as a T (T or a registered base of its type), else null.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!*this) return nullptr;
        return std::static_pointer_cast<T>(
            TypeRegistry::Instance().Upcast(value, type->cppType, typeid(T)));
    }

    /// Wraps an object whose exact type is T (registered).
    template <class T>
    static AnyRecord Of(std::shared_ptr<T> object) {
        AnyRecord out;
        out.type = TypeRegistry::Instance().Find<T>();
        if (out.type) out.value = std::static_pointer_cast<void>(std::move(object));
        return out;
    }
};

}  // namespace engine
