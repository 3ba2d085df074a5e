/*
 * Turns a list of source references into the value of one reflected member. A write offers the
 * member to the vector module, then to the list module, and then tries it as a single reference.
 * On each path As converts the sources to the member's referenced type, and WriteReferences hands
 * the results to the member's own setter. The module table is the one thing kept between calls.
 */
#include "library/autoreferences/AutoReferencesUtility.h"

#include "engine/reflect/TypeRegistry.h"

namespace Module::General::AutoReferences {

template <engine::MemberSequence Kind>
bool InjectModuleOf<Kind>::TryConvertToSimple(const engine::MemberInfo& member,
                                              std::type_index& elementType) const {
    // On false elementType stays as it was, so a caller can pass the same variable to the next
    // module.
    if (member.sequence != Kind || member.referencedType == typeid(void)) return false;
    elementType = member.referencedType;
    return true;
}

template <engine::MemberSequence Kind>
bool InjectModuleOf<Kind>::Write(const ObjectReference& target, const engine::MemberInfo& member,
                                 const std::vector<ObjectReference>& values) {
    if (member.sequence != Kind) return false;
    std::vector<std::shared_ptr<void>> elements;
    // Sources that are gone or of another type are skipped without failing the write. With three
    // values of which the second is dead, the first and third are written in that order. When none
    // fits, the setter still gets an empty list.
    for (const auto& value : values)
        if (auto element = AutoReferencesUtility::As(value, member.referencedType))
            elements.push_back(std::move(element));
    return AutoReferencesUtility::WriteReferences(target, member, elements);
}

// The template's members are defined in this file, so a further sequence kind needs its own
// instantiation here to link.
template class InjectModuleOf<engine::MemberSequence::Vector>;
template class InjectModuleOf<engine::MemberSequence::List>;

const std::vector<std::unique_ptr<InjectModule>>& AutoReferencesUtility::Modules() {
    // Built on the first call and then shared. The entries are pushed one by one because an
    // initializer list cannot move unique_ptr elements.
    static const std::vector<std::unique_ptr<InjectModule>> modules = [] {
        std::vector<std::unique_ptr<InjectModule>> list;
        list.push_back(std::make_unique<InjectModuleArray>());
        list.push_back(std::make_unique<InjectModuleList>());
        return list;
    }();
    return modules;
}

bool AutoReferencesUtility::TryGetSimpleType(const engine::MemberInfo* member,
                                             std::type_index& elementType) {
    if (!member) return false;
    for (const auto& module : Modules())
        if (module->TryConvertToSimple(*member, elementType)) return true;
    if (member->sequence == engine::MemberSequence::None &&
        member->referencedType != typeid(void)) {
        elementType = member->referencedType;
        return true;
    }
    return false;
}

namespace {
bool WriteSingle(const ObjectReference& target, const engine::MemberInfo& member,
                 const std::vector<ObjectReference>& values) {
    if (member.sequence != engine::MemberSequence::None || member.referencedType == typeid(void))
        return false;
    // Only the front value counts: given {A, B}, B is not looked at even when A does not fit. No
    // values leaves this list empty, while a dead front value puts one null entry into it.
    std::vector<std::shared_ptr<void>> first;
    if (!values.empty()) {
        // A source that is gone writes none; a live one of another type cannot be written.
        std::shared_ptr<void> value =
            AutoReferencesUtility::As(values.front(), member.referencedType);
        if (!value && values.front().IsAlive()) return false;
        first.push_back(std::move(value));
    }
    return AutoReferencesUtility::WriteReferences(target, member, first);
}

/// The first module that accepts the member writes it; else a single reference.
template <class ModuleWrite>
bool WriteMember(const ObjectReference& target, const engine::MemberInfo* member,
                 const std::vector<ObjectReference>& values, ModuleWrite write) {
    if (!member) return false;
    // A module answers false both for a foreign kind and for a failed write, so the loop goes on
    // in either case. A failed vector write still ends as false, since WriteSingle refuses every
    // sequence member.
    for (const auto& module : AutoReferencesUtility::Modules())
        if (((*module).*write)(target, *member, values)) return true;
    return WriteSingle(target, *member, values);
}
}  // namespace

bool AutoReferencesUtility::TrySetValueIntoField(const ObjectReference& target,
                                                 const engine::MemberInfo* field,
                                                 const std::vector<ObjectReference>& values) {
    return WriteMember(target, field, values, &InjectModule::TrySetValueIntoField);
}

bool AutoReferencesUtility::TrySetValueIntoProperty(const ObjectReference& target,
                                                    const engine::MemberInfo* property,
                                                    const std::vector<ObjectReference>& values) {
    return WriteMember(target, property, values, &InjectModule::TrySetValueIntoProperty);
}

std::shared_ptr<void> AutoReferencesUtility::As(const ObjectReference& object,
                                                std::type_index type) {
    std::shared_ptr<void> pointer = object.Pointer();
    if (!pointer) return nullptr;
    // Pointer() gives the most derived address and Type() the matching run-time type, so the
    // upcast starts from a consistent pair. Under multiple inheritance a base can lie at another
    // address, so the raw pointer must not be used as `type` without this step.
    return engine::TypeRegistry::Instance().Upcast(std::move(pointer), object.Type(), type);
}

bool AutoReferencesUtility::WriteReferences(const ObjectReference& target,
                                            const engine::MemberInfo& member,
                                            const std::vector<std::shared_ptr<void>>& objects) {
    if (!member.setReferences) return false;
    // The setter takes an untyped pointer to the member's owner type, which may be a base of the
    // target's class, so the target is converted too. Holding the result in a local keeps a
    // settings asset alive during the call.
    std::shared_ptr<void> owner = As(target, member.ownerType);
    if (!owner) return false;
    return member.setReferences(owner.get(), objects);
}

}  // namespace Module::General::AutoReferences
