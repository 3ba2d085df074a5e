/*
 * Stores component types once and finds them by C++ type or by full name. Entries are owned
 * through unique_ptr, so the raw pointers in both maps and those handed to callers stay valid as
 * the vector grows. Method lookup tries the type itself, then climbs its bases using the separate
 * TypeRegistry.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

const SceneEventMethod* ComponentType::FindOwnMethod(std::string_view name,
                                                     SceneEventArgumentKind argument) const {
    for (const SceneEventMethod& m : methods)
        if (m.name == name && m.argument == argument) return &m;
    return nullptr;
}

void ComponentType::AddMethod(SceneEventMethod method) {
    for (SceneEventMethod& m : methods)
        if (m.name == method.name && m.argument == method.argument) {
            // Overwriting in place keeps the entry's address, so events already pointing at it see
            // the new method.
            m = std::move(method);
            return;
        }
    methods.push_back(std::move(method));
}

ComponentType& ComponentRegistry::Add(ComponentType type) {
    // A match on either type or name returns the existing entry and drops the new one, so the two
    // maps never disagree about an entry.
    if (auto it = byType_.find(type.type); it != byType_.end()) return *it->second;
    if (auto it = byName_.find(type.fullName); it != byName_.end()) return *it->second;
    types_.push_back(std::make_unique<ComponentType>(std::move(type)));
    ComponentType* stored = types_.back().get();
    // Keys come from the stored entry because `type` has been moved from.
    byType_.emplace(stored->type, stored);
    byName_.emplace(stored->fullName, stored);
    return *stored;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::FindByName(std::string_view fullName) const {
    auto it = byName_.find(std::string(fullName));
    return it == byName_.end() ? nullptr : it->second;
}

const SceneEventMethod* ComponentRegistry::FindMethod(const ComponentType& type,
                                                      std::string_view name,
                                                      SceneEventArgumentKind argument) const {
    if (const SceneEventMethod* own = type.FindOwnMethod(name, argument)) return own;
    // Up the registered bases, nearest first (the first base of each type).
    const TypeInfo* info = TypeRegistry::Instance().Find(type.type);
    // A base without a component entry is passed over, but the climb goes on through it: if C
    // derives from B and B from A, and only B lacks an entry, A's methods are still found. The
    // climb ends at a type that TypeRegistry does not know or that lists no bases.
    while (info && !info->bases.empty()) {
        if (const ComponentType* base = Find(info->bases.front()))
            if (const SceneEventMethod* m = base->FindOwnMethod(name, argument)) return m;
        info = TypeRegistry::Instance().Find(info->bases.front());
    }
    return nullptr;
}

std::vector<const ComponentType*> ComponentRegistry::All() const {
    std::vector<const ComponentType*> out;
    out.reserve(types_.size());
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

}  // namespace engine
