#pragma once
// A stored target: an object and the names of its fields and properties to
// fill, resolved on the object's own run-time type when the context is read.

#include <string>
#include <vector>

#include "library/autoreferences/ObjectReference.h"
#include "library/autoreferences/SerializedTypeConverter.h"
#include "library/autoreferences/TargetData.h"

namespace Module::General::AutoReferences {

class SerializedTarget {
public:
    SerializedTarget() = default;
    SerializedTarget(ObjectReference object, const TargetMembersContainer& members)
        : targetObject(std::move(object)),
          fieldPaths(SerializedTypeConverter::GetPaths(members.FieldInfos)),
          propertyPaths(SerializedTypeConverter::GetPaths(members.PropertyInfos)) {}

    /// A name that resolves to nothing gives a null entry.
    TargetData GetTargetData() const {
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(targetObject.Type());
        return {targetObject,
                {SerializedTypeConverter::GetFieldInfos(type, fieldPaths),
                 SerializedTypeConverter::GetPropertyInfos(type, propertyPaths)}};
    }

    template <class V>
    void Fields(V& v) {
        v("targetObject", targetObject);
        v("fieldPaths", fieldPaths);
        v("propertyPaths", propertyPaths);
    }

    ObjectReference targetObject;
    std::vector<std::string> fieldPaths;
    std::vector<std::string> propertyPaths;
};

}  // namespace Module::General::AutoReferences
