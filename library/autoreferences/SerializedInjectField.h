#pragma once
// A stored field handle: the declaring type and the field's name.

#include <string>

#include "library/autoreferences/SerializedType.h"

namespace Module::General::AutoReferences {

struct SerializedInjectField {
    SerializedInjectField() = default;
    SerializedInjectField(const engine::TypeInfo& declaringType, std::string name)
        : type(declaringType), path(std::move(name)) {}

    /// The field listed by the stored type itself, or null.
    const engine::MemberInfo* GetFieldInfo() const {
        return type.Type() ? type.Type()->FindMember(path, engine::MemberKind::Field) : nullptr;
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
