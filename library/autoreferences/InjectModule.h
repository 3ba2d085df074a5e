#pragma once
// One kind of member the auto-references can fill with several sources (an
// array or a list). AutoReferencesUtility asks its modules in order; the first
// that accepts a member handles it.

#include <typeindex>
#include <vector>

#include "engine/reflect/Members.h"
#include "library/autoreferences/ObjectReference.h"

namespace Module::General::AutoReferences {

class InjectModule {
public:
    virtual ~InjectModule() = default;

    /// True for a member this module handles; `elementType` is the type its
    /// entries refer to.
    virtual bool TryConvertToSimple(const engine::MemberInfo& member,
                                    std::type_index& elementType) const = 0;
    /// Writes every value that is an element, in order; false when the member
    /// is not this module's kind (or cannot be written).
    virtual bool TrySetValueIntoField(const ObjectReference& target,
                                      const engine::MemberInfo& field,
                                      const std::vector<ObjectReference>& values) const = 0;
    virtual bool TrySetValueIntoProperty(const ObjectReference& target,
                                         const engine::MemberInfo& property,
                                         const std::vector<ObjectReference>& values) const = 0;
};

/// The modules of one sequence kind: a member of that kind takes every value
/// that is an element.
template <engine::MemberSequence Kind>
class InjectModuleOf : public InjectModule {
public:
    bool TryConvertToSimple(const engine::MemberInfo& member,
                            std::type_index& elementType) const override;
    bool TrySetValueIntoField(const ObjectReference& target, const engine::MemberInfo& field,
                              const std::vector<ObjectReference>& values) const override {
        return Write(target, field, values);
    }
    bool TrySetValueIntoProperty(const ObjectReference& target, const engine::MemberInfo& property,
                                 const std::vector<ObjectReference>& values) const override {
        return Write(target, property, values);
    }

private:
    static bool Write(const ObjectReference& target, const engine::MemberInfo& member,
                      const std::vector<ObjectReference>& values);
};

/// Array members: std::vector of references.
using InjectModuleArray = InjectModuleOf<engine::MemberSequence::Vector>;
/// List members: other sequence containers of references.
using InjectModuleList = InjectModuleOf<engine::MemberSequence::List>;

}  // namespace Module::General::AutoReferences
