#pragma once
// A stored source: an object and the stored types under which it is offered.

#include <vector>

#include "library/autoreferences/ObjectReference.h"
#include "library/autoreferences/SerializedType.h"
#include "library/autoreferences/SourceData.h"

namespace Module::General::AutoReferences {

class SerializedSource {
public:
    SerializedSource() = default;
    SerializedSource(ObjectReference object, std::vector<SerializedType> types)
        : sourceObject(std::move(object)), SourceTypes(std::move(types)) {}

    /// The object with its resolved types, in order (empty type slots left out).
    SourceData GetSourceData() const {
        SourceData data{sourceObject, {}};
        for (const auto& type : SourceTypes)
            if (type.Type()) data.SourceObjectTypes.push_back(type.Type());
        return data;
    }

    template <class V>
    void Fields(V& v) {
        v("sourceObject", sourceObject);
        v("SourceTypes", SourceTypes);
    }

    ObjectReference sourceObject;
    std::vector<SerializedType> SourceTypes;
};

}  // namespace Module::General::AutoReferences
