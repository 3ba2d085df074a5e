/*
 * Maps C++ types to their JSON operations and resolves stored names to them. Names are not kept
 * here: Resolve asks the TypeRegistry for the name, then uses the C++ type it finds as the key, so
 * a type has to be in both registries to be found.
 */
#include "engine/json/JsonRecordRegistry.h"

namespace engine {

JsonRecordRegistry& JsonRecordRegistry::Instance() {
    static JsonRecordRegistry registry;
    return registry;
}

void JsonRecordRegistry::Add(const JsonRecordType& type) {
    // A second entry for a type replaces the first in place, so pointers handed out by Find stay
    // valid until Clear.
    types_[type.type] = type;
}

const JsonRecordType* JsonRecordRegistry::Find(std::type_index type) const {
    auto it = types_.find(type);
    if (it == types_.end() || !TypeRegistry::Instance().Find(type)) return nullptr;
    return &it->second;
}

const JsonRecordType* JsonRecordRegistry::Resolve(std::string_view qualifiedName,
                                                  const TypeInfo** info) const {
    auto [fullName, module] = SplitQualifiedName(qualifiedName);
    const TypeInfo* found = TypeRegistry::Instance().FindByName(fullName);
    // The module must match exactly, so a name stored without one resolves only if the type's
    // module is empty.
    if (!found || found->module != module) return nullptr;
    const JsonRecordType* record = Find(found->cppType);
    if (record && info) *info = found;
    return record;
}

std::pair<std::string_view, std::string_view> JsonRecordRegistry::SplitQualifiedName(
    std::string_view qualifiedName) {
    int brackets = 0;
    size_t comma = std::string_view::npos;
    for (size_t i = 0; i < qualifiedName.size(); ++i) {
        const char c = qualifiedName[i];
        if (c == '[') ++brackets;
        if (c == ']') --brackets;
        if (c == ',' && brackets == 0) comma = i;
    }
    if (comma == std::string_view::npos) return {qualifiedName, {}};
    std::string_view module = qualifiedName.substr(comma + 1);
    while (!module.empty() && module.front() == ' ') module.remove_prefix(1);
    return {qualifiedName.substr(0, comma), module};
}

void JsonRecordRegistry::Clear() {
    types_.clear();
}

}  // namespace engine
