/*
 * Name look-ups here all walk the chain built by GetTypeChain and take the first match, so a
 * member listed by a nearer type hides one of the same name and kind further up. GetPaths goes the
 * other way, from members to names. Both directions keep one entry per input, which lets callers
 * match results by position.
 */
#include "library/autoreferences/SerializedTypeConverter.h"

#include <algorithm>

namespace Module::General::AutoReferences {

// Gives an empty chain for a null type. If D has bases B and C, and both derive from A, the result
// is D, B, C, A: A is reached twice but added once.
std::vector<const engine::TypeInfo*> SerializedTypeConverter::GetTypeChain(
    const engine::TypeInfo* type) {
    std::vector<const engine::TypeInfo*> chain;
    if (!type) return chain;
    const auto& registry = engine::TypeRegistry::Instance();
    // The vector is both the result and the work queue. It is walked by index because push_back
    // may reallocate it and invalidate iterators.
    chain.push_back(type);
    // Breadth first: the direct bases come before their own bases.
    for (size_t next = 0; next < chain.size(); ++next) {
        for (std::type_index base : chain[next]->bases) {
            // A base that is not registered is skipped, and its own ancestors are then reached
            // only through another registered base.
            const engine::TypeInfo* info = registry.Find(base);
            if (info && std::find(chain.begin(), chain.end(), info) == chain.end())
                chain.push_back(info);
        }
    }
    return chain;
}

const engine::MemberInfo* SerializedTypeConverter::FindMember(const engine::TypeInfo* type,
                                                              const std::string& name,
                                                              engine::MemberKind kind) {
    for (const engine::TypeInfo* info : GetTypeChain(type))
        if (const engine::MemberInfo* member = info->FindMember(name, kind)) return member;
    return nullptr;
}

namespace {
std::vector<const engine::MemberInfo*> Resolve(const engine::TypeInfo* type,
                                               const std::vector<std::string>& names,
                                               engine::MemberKind kind) {
    std::vector<const engine::MemberInfo*> out;
    out.reserve(names.size());
    // A failed look-up is pushed as null rather than dropped, so entry i belongs to name i.
    for (const auto& name : names)
        out.push_back(SerializedTypeConverter::FindMember(type, name, kind));
    return out;
}
}  // namespace

std::vector<const engine::MemberInfo*> SerializedTypeConverter::GetFieldInfos(
    const engine::TypeInfo* type, const std::vector<std::string>& names) {
    return Resolve(type, names, engine::MemberKind::Field);
}

std::vector<const engine::MemberInfo*> SerializedTypeConverter::GetPropertyInfos(
    const engine::TypeInfo* type, const std::vector<std::string>& names) {
    return Resolve(type, names, engine::MemberKind::Property);
}

std::vector<std::string> SerializedTypeConverter::GetPaths(
    const std::vector<const engine::MemberInfo*>& members) {
    std::vector<std::string> out;
    out.reserve(members.size());
    // A null member becomes an empty string to hold its position.
    for (const engine::MemberInfo* member : members)
        out.push_back(member ? member->name : std::string());
    return out;
}

}  // namespace Module::General::AutoReferences
