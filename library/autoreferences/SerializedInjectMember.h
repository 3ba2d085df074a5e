#pragma once
// A stored member handle: the declaring type and the member's name, resolved
// on that type alone. SerializedInjectField and SerializedInjectProperty are
// its two kinds.

#include <string>

#include "library/autoreferences/SerializedType.h"

namespace Module::General::AutoReferences {

template <engine::MemberKind Kind>
struct SerializedInjectMember {
    SerializedInjectMember() = default;
    SerializedInjectMember(const engine::TypeInfo& declaringType, std::string name)
        : type(declaringType), path(std::move(name)) {}

    /// The member listed by the stored type itself, or null.
    const engine::MemberInfo* GetMemberInfo() const {
        return type.Type() ? type.Type()->FindMember(path, Kind) : nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("path", path);
    }

    SerializedType type;
    std::string path;
};

struct SerializedInjectField : SerializedInjectMember<engine::MemberKind::Field> {
    using SerializedInjectMember::SerializedInjectMember;
    const engine::MemberInfo* GetFieldInfo() const { return GetMemberInfo(); }
};

struct SerializedInjectProperty : SerializedInjectMember<engine::MemberKind::Property> {
    using SerializedInjectMember::SerializedInjectMember;
    const engine::MemberInfo* GetPropertyInfo() const { return GetMemberInfo(); }
};

}  // namespace Module::General::AutoReferences
