#pragma once
// Resolves stored member names on a type and its registered ancestors (the
// member tables of the type registry), and turns members back into names.

#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace Module::General::AutoReferences {

class SerializedTypeConverter {
public:
    /// The type, then its registered ancestors, nearest first, each once.
    static std::vector<const engine::TypeInfo*> GetTypeChain(const engine::TypeInfo* type);

    /// One entry per name: the field of that name on the type or its nearest
    /// ancestor that lists one; null where none does (or without a type).
    static std::vector<const engine::MemberInfo*> GetFieldInfos(
        const engine::TypeInfo* type, const std::vector<std::string>& names);
    /// The same for properties.
    static std::vector<const engine::MemberInfo*> GetPropertyInfos(
        const engine::TypeInfo* type, const std::vector<std::string>& names);

    /// The members' names, in order; empty for a null entry.
    static std::vector<std::string> GetPaths(const std::vector<const engine::MemberInfo*>& members);

    /// The member of that name and kind on the type or its nearest ancestor.
    static const engine::MemberInfo* FindMember(const engine::TypeInfo* type,
                                                const std::string& name, engine::MemberKind kind);
};

}  // namespace Module::General::AutoReferences
