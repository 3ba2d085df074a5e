/*
 * Stores type descriptions in registration order, with two indexes, by full name and by C++ type,
 * pointing into that storage. Add fills in the short name, module and order, then the lookups read
 * the indexes. Assignability and upcasting walk the recorded bases recursively, so they see only
 * relations whose intermediate types are registered. Module rules are consulted when a type is
 * added, so a rule set later does not change types already stored.
 */
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::SetModuleForNamespace(std::string_view ns, std::string_view module) {
    for (auto& rule : moduleRules_) {
        if (rule.first == ns) {
            rule.second = std::string(module);
            return;
        }
    }
    moduleRules_.emplace_back(std::string(ns), std::string(module));
}

std::string TypeRegistry::ModuleFor(std::string_view fullName) const {
    const std::pair<std::string, std::string>* best = nullptr;
    for (const auto& rule : moduleRules_) {
        const auto& ns = rule.first;
        // The dot check keeps matches on whole namespace parts: a rule for "Game.UI" covers
        // "Game.UI.Button" but not "Game.UIKit.Button". Among matching rules the longest wins,
        // whatever order they were set in.
        if (fullName.size() > ns.size() && fullName.substr(0, ns.size()) == ns &&
            fullName[ns.size()] == '.' && (!best || ns.size() > best->first.size()))
            best = &rule;
    }
    if (best) return best->second;
    // With no rule the first name part serves as the module, "Game" for "Game.UI.Button"; a name
    // without dots is its own module.
    auto dot = fullName.find('.');
    return std::string(dot == std::string_view::npos ? fullName : fullName.substr(0, dot));
}

const TypeInfo& TypeRegistry::Add(TypeInfo info, std::string_view module) {
    // Registering a type again returns the first entry and ignores the new info and module.
    if (auto it = byType_.find(info.cppType); it != byType_.end()) return *it->second;
    // On a name clash the caller receives the other type's entry, and the new type stays unknown
    // to Find.
    if (auto it = byName_.find(info.fullName); it != byName_.end()) {
        Debug::LogError("Type name " + info.fullName + " is already registered for another type");
        return *it->second;
    }
    // Both separators end a prefix, so "Game.Shop+Item" gets the short name "Item".
    auto sep = info.fullName.find_last_of(".+");
    info.name = sep == std::string::npos ? info.fullName : info.fullName.substr(sep + 1);
    info.module = module.empty() ? ModuleFor(info.fullName) : std::string(module);
    info.order = types_.size();
    // Each entry has its own allocation, so the index pointers and returned references stay good
    // when the vector grows.
    types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
    TypeInfo* stored = types_.back().get();
    byName_[stored->fullName] = stored;
    byType_.emplace(stored->cppType, stored);
    return *stored;
}

void TypeRegistry::MarkGeneric(std::type_index type) {
    if (auto it = byType_.find(type); it != byType_.end()) it->second->isGeneric = true;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view fullName) const {
    auto it = byName_.find(std::string(fullName));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByQualifiedName(std::string_view qualified) const {
    // The module follows the last comma outside brackets: generic names such as
    // "List`1[[A, M]], mscorlib" hold commas of their own.
    size_t comma = std::string_view::npos;
    int depth = 0;
    for (size_t i = 0; i < qualified.size(); ++i) {
        if (qualified[i] == '[') ++depth;
        if (qualified[i] == ']') --depth;
        // In "List`1[[A, M]]" the comma sits at depth 2 and is skipped, so the whole text is
        // looked up as a plain name; with ", mscorlib" appended, the comma at depth 0 splits off
        // the module.
        if (qualified[i] == ',' && depth == 0) comma = i;
    }
    if (comma == std::string_view::npos) return FindByName(qualified);
    std::string_view name = qualified.substr(0, comma);
    std::string_view module = qualified.substr(comma + 1);
    while (!module.empty() && module.front() == ' ') module.remove_prefix(1);
    const TypeInfo* info = FindByName(name);
    // A known name under a different module counts as not found.
    if (!info || info->module != module) return nullptr;
    return info;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

bool TypeRegistry::IsAssignable(std::type_index base, std::type_index type) const {
    // Tested before the lookup, so even an unregistered type is assignable to itself.
    if (base == type) return true;
    const TypeInfo* info = Find(type);
    if (!info) return false;
    return std::any_of(info->bases.begin(), info->bases.end(),
                       [&](std::type_index b) { return IsAssignable(base, b); });
}

std::shared_ptr<void> TypeRegistry::Upcast(std::shared_ptr<void> p, std::type_index from,
                                           std::type_index to) const {
    if (!p) return nullptr;
    if (from == to) return p;
    const TypeInfo* info = Find(from);
    if (!info) return nullptr;
    for (size_t i = 0; i < info->bases.size(); ++i) {
        if (!IsAssignable(to, info->bases[i])) continue;
        // Converts one base at a time, because a base subobject may sit at another address than
        // the whole object and a void pointer can't be adjusted directly. upcasts[i] must
        // therefore belong to bases[i]. If several bases lead to the target, the first listed is
        // taken.
        return Upcast(info->upcasts[i](p), info->bases[i], to);
    }
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::GetImplementations(std::type_index base) const {
    std::vector<const TypeInfo*> out;
    // Leaves out the base itself as well as abstract and generic types; GetAssignableTypes keeps
    // all of these.
    for (const auto& t : types_)
        if (!t->isAbstract && !t->isGeneric && t->cppType != base && IsAssignable(base, t->cppType))
            out.push_back(t.get());
    return out;
}

std::vector<const TypeInfo*> TypeRegistry::GetAssignableTypes(std::type_index base) const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_)
        if (IsAssignable(base, t->cppType)) out.push_back(t.get());
    return out;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    out.reserve(types_.size());
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

void TypeRegistry::Clear() {
    // Destroys the entries, so every TypeInfo pointer or reference handed out earlier becomes
    // invalid. The module rules are kept and apply to later registrations.
    types_.clear();
    byName_.clear();
    byType_.clear();
}

}  // namespace engine
