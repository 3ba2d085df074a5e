#pragma once
// How the auto-references read a member's element type and write sources into
// it: the inject modules first (arrays, then lists), then a single reference.
// Only members listed in a type's member table (engine/reflect/Members.h) can
// be filled; an object "is an E" when the type registry knows E as its type or
// one of its registered bases.

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/reflect/Members.h"
#include "library/autoreferences/InjectModule.h"
#include "library/autoreferences/ObjectReference.h"

namespace Module::General::AutoReferences {

class AutoReferencesUtility {
public:
    /// [InjectModuleArray, InjectModuleList].
    static const std::vector<std::unique_ptr<InjectModule>>& Modules();

    /// The type a member's entries (or the member itself) refer to; false for
    /// a member that holds no references (or none at all).
    static bool TryGetSimpleType(const engine::MemberInfo* member, std::type_index& elementType);
    /// A sequence member gets every value that is an element; a single
    /// reference the first value (none when there are none). False when the
    /// member cannot be written so.
    static bool TrySetValueIntoField(const ObjectReference& target, const engine::MemberInfo* field,
                                     const std::vector<ObjectReference>& values);
    static bool TrySetValueIntoProperty(const ObjectReference& target,
                                        const engine::MemberInfo* property,
                                        const std::vector<ObjectReference>& values);

    /// The object as a pointer to `type`; null when it is not one (or is gone).
    static std::shared_ptr<void> As(const ObjectReference& object, std::type_index type);
    /// Writes `objects` (each pointing to the member's referenced type) into
    /// the target's member; false when the target is gone or not the member's
    /// owner, or the member takes no references.
    static bool WriteReferences(const ObjectReference& target, const engine::MemberInfo& member,
                                const std::vector<std::shared_ptr<void>>& objects);
};

}  // namespace Module::General::AutoReferences
