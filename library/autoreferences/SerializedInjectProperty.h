#pragma once
// A stored property handle: the declaring type and the property's name.

#include <string>

#include "library/autoreferences/SerializedType.h"

namespace Module::General::AutoReferences {

struct SerializedInjectProperty {
    SerializedInjectProperty() = default;
    SerializedInjectProperty(const engine::TypeInfo& declaringType, std::string name)
        : type(declaringType), path(std::move(name)) {}

    /// The property listed by the stored type itself, or null.
    const engine::MemberInfo* GetPropertyInfo() const {
        return type.Type() ? type.Type()->FindMember(path, engine::MemberKind::Property) : nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("path", path);
    }

    SerializedType type;
    std::string path;
};

}  // namespace Module::General::AutoReferences
