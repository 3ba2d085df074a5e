#pragma once
// The members of one target to fill: fields and properties, in the order
// they are filled.

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace Module::General::AutoReferences {

class TargetMembersContainer {
public:
    TargetMembersContainer() = default;
    TargetMembersContainer(std::vector<const engine::MemberInfo*> fields,
                           std::vector<const engine::MemberInfo*> properties)
        : FieldInfos(std::move(fields)), PropertyInfos(std::move(properties)) {}

    /// Walking from `baseType` up through its ancestors, appends the fields and
    /// then the properties of every type that has an entry in `map`.
    void AddBaseTypeMembers(const engine::TypeInfo* baseType,
                            const std::unordered_map<std::type_index, TargetMembersContainer>& map);

    /// Entries may be null: a stored name that resolved to nothing.
    std::vector<const engine::MemberInfo*> FieldInfos;
    std::vector<const engine::MemberInfo*> PropertyInfos;
};

}  // namespace Module::General::AutoReferences
