#pragma once
// One source of a context: an object and the types under which it is offered.

#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "library/autoreferences/ObjectReference.h"

namespace Module::General::AutoReferences {

struct SourceData {
    ObjectReference SourceObject;
    std::vector<const engine::TypeInfo*> SourceObjectTypes;
};

}  // namespace Module::General::AutoReferences
