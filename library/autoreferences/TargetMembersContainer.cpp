/*
 * Merges the members recorded for a base type and its ancestors into one target's lists, after
 * those already there.
 */
#include "library/autoreferences/TargetMembersContainer.h"

#include "library/autoreferences/SerializedTypeConverter.h"

namespace Module::General::AutoReferences {

void TargetMembersContainer::AddBaseTypeMembers(
    const engine::TypeInfo* baseType,
    const std::unordered_map<std::type_index, TargetMembersContainer>& map) {
    // The chain holds each type once, so a base shared by two parents contributes once. A null
    // baseType adds nothing.
    for (const engine::TypeInfo* type : SerializedTypeConverter::GetTypeChain(baseType)) {
        auto it = map.find(type->cppType);
        if (it == map.end()) continue;
        FieldInfos.insert(FieldInfos.end(), it->second.FieldInfos.begin(),
                          it->second.FieldInfos.end());
        PropertyInfos.insert(PropertyInfos.end(), it->second.PropertyInfos.begin(),
                             it->second.PropertyInfos.end());
    }
}

}  // namespace Module::General::AutoReferences
