#pragma once
// One target of a context: an object and its members to fill.

#include "library/autoreferences/ObjectReference.h"
#include "library/autoreferences/TargetMembersContainer.h"

namespace Module::General::AutoReferences {

struct TargetData {
    ObjectReference TargetObject;
    TargetMembersContainer TargetMembers;
};

}  // namespace Module::General::AutoReferences
