/*
 * Members go in as MemberInfo pointers and are kept as bare names, which GetTargetInfo() looks up
 * again on each call through SerializedTypeConverter.
 */
#pragma once
// A stored target type with the names of its members to fill.

#include <string>
#include <vector>

#include "library/autoreferences/SerializedType.h"
#include "library/autoreferences/SerializedTypeConverter.h"
#include "library/autoreferences/TargetInfo.h"

namespace Module::General::AutoReferences {

class SerializedTargetInfo {
public:
    SerializedTargetInfo() = default;
    // Only the names are kept, not the type that declares each member; a null member is stored as
    // an empty name.
    SerializedTargetInfo(const engine::TypeInfo& type,
                         const std::vector<const engine::MemberInfo*>& fields,
                         const std::vector<const engine::MemberInfo*>& properties)
        : targetObjectType(type),
          fieldsPaths(SerializedTypeConverter::GetPaths(fields)),
          propertiesPaths(SerializedTypeConverter::GetPaths(properties)) {}

    /// The names resolved on the stored type.
    TargetInfo GetTargetInfo() const {
        // Without a stored type every name still yields an entry, a null one, so the lists keep
        // the length and order of the stored names.
        const engine::TypeInfo* type = targetObjectType.Type();
        return {type, SerializedTypeConverter::GetFieldInfos(type, fieldsPaths),
                SerializedTypeConverter::GetPropertyInfos(type, propertiesPaths)};
    }

    template <class V>
    void Fields(V& v) {
        v("targetObjectType", targetObjectType);
        v("fieldsPaths", fieldsPaths);
        v("propertiesPaths", propertiesPaths);
    }

    SerializedType targetObjectType;
    std::vector<std::string> fieldsPaths;
    std::vector<std::string> propertiesPaths;
};

}  // namespace Module::General::AutoReferences
