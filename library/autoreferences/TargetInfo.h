#pragma once
// A target type with its resolved members to fill.

#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "library/autoreferences/TargetMembersContainer.h"

namespace Module::General::AutoReferences {

struct TargetInfo {
    const engine::TypeInfo* TargetType = nullptr;
    std::vector<const engine::MemberInfo*> FieldInfos;
    std::vector<const engine::MemberInfo*> PropertyInfos;

    TargetMembersContainer GetMembers() const { return {FieldInfos, PropertyInfos}; }
};

}  // namespace Module::General::AutoReferences
