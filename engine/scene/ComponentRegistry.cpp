#include "engine/scene/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentType& ComponentRegistry::Add(const ComponentType& type) {
    if (auto it = byType_.find(type.type); it != byType_.end()) return *it->second;
    if (auto it = byName_.find(type.fullName); it != byName_.end()) return *it->second;
    types_.push_back(std::make_unique<ComponentType>(type));
    ComponentType* stored = types_.back().get();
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

std::vector<const ComponentType*> ComponentRegistry::All() const {
    std::vector<const ComponentType*> out;
    out.reserve(types_.size());
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

}  // namespace engine
