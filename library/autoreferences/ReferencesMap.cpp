/*
 * Answers type queries from the asset's serialized lists, turning them into lookup tables keyed by
 * C++ type. The tables held in optional members are built once, so a later edit to the public
 * lists does not show in a table already built. Target queries rest on the targets dictionary,
 * which merges each type's members with those of its listed ancestors.
 */
#include "library/autoreferences/ReferencesMap.h"

#include "library/autoreferences/AutoReferencesErrors.h"

namespace Module::General::AutoReferences {

const std::vector<const engine::TypeInfo*>& ReferencesMap::CashedUsingTypes() const {
    if (!cashedUsingTypes_) {
        cashedUsingTypes_.emplace();
        // Entry i belongs to usingTypes[i]; a type that does not resolve keeps its place as null.
        for (const auto& type : usingTypes) cashedUsingTypes_->push_back(type.Type());
    }
    return *cashedUsingTypes_;
}

std::unordered_map<std::type_index, const engine::TypeInfo*> ReferencesMap::DefaultContainers()
    const {
    std::unordered_map<std::type_index, const engine::TypeInfo*> out;
    for (const auto& container : defaultContainers)
        if (const engine::TypeInfo* interfaceType = container.GetInterface())
            out.emplace(interfaceType->cppType, container.GetType());
    return out;
}

const ReferencesMap::TargetsDictionary& ReferencesMap::CashedTargetsDictionary() const {
    if (cashedTargetsDictionary_) return *cashedTargetsDictionary_;
    // Each type's own members first; the ancestors' members are then added
    // from these, so a chain of three listed types gets every member once.
    TargetsDictionary own;
    std::vector<const engine::TypeInfo*> order;
    for (const auto& entry : targetsInfos) {
        TargetInfo info = entry.GetTargetInfo();
        // An entry whose type does not resolve is left out and cannot clash as a duplicate.
        if (!info.TargetType) continue;
        // The throw comes before the cached member is set, so another call of this method builds
        // again and throws again.
        if (!own.emplace(info.TargetType->cppType, info.GetMembers()).second)
            throw ArgumentError("An item with the same key has already been added.",
                                info.TargetType->fullName);
        order.push_back(info.TargetType);
    }
    // Inherited members go into this copy while `own` stays unchanged, which makes the result
    // independent of the order in which types are listed.
    TargetsDictionary result = own;
    const auto& registry = engine::TypeRegistry::Instance();
    for (const engine::TypeInfo* type : order) {
        // A type without registered bases keeps just its own members.
        if (type->bases.empty()) continue;
        // The first registered base is the class base.
        result[type->cppType].AddBaseTypeMembers(registry.Find(type->bases.front()), own);
    }
    cashedTargetsDictionary_ = std::move(result);
    return *cashedTargetsDictionary_;
}

const std::unordered_set<std::type_index>& ReferencesMap::CashedSourcesTypesHash() const {
    if (!cashedSourcesTypesHash_) {
        cashedSourcesTypesHash_.emplace();
        for (const auto& type : sourcesTypes)
            if (type.Type()) cashedSourcesTypesHash_->insert(type.Type()->cppType);
    }
    return *cashedSourcesTypesHash_;
}

const std::unordered_set<std::type_index>& ReferencesMap::CashedTargetsTypesHash() const {
    if (!cashedTargetsTypesHash_) {
        cashedTargetsTypesHash_.emplace();
        for (const auto& entry : CashedTargetsDictionary())
            cashedTargetsTypesHash_->insert(entry.first);
    }
    return *cashedTargetsTypesHash_;
}

bool ReferencesMap::TryGetFieldInfos(const engine::TypeInfo& type,
                                     TargetMembersContainer& members) const {
    const auto& dictionary = CashedTargetsDictionary();
    // The match is on the exact type: with only a base listed, a class derived from it is not
    // found. `members` is untouched on false, and on true it receives a copy the caller may
    // change.
    auto it = dictionary.find(type.cppType);
    if (it == dictionary.end()) return false;
    members = it->second;
    return true;
}

bool ReferencesMap::IsTarget(const engine::TypeInfo& type) const {
    return CashedTargetsTypesHash().count(type.cppType) != 0;
}

bool ReferencesMap::IsSource(const engine::TypeInfo& type) const {
    // Also an exact match; a type derived from a listed source does not count.
    return CashedSourcesTypesHash().count(type.cppType) != 0;
}

}  // namespace Module::General::AutoReferences
