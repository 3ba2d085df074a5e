/*
 * Looks up tooltip templates by id, remembers those found and falls back to the default one.
 */
#include "library/tooltips/TooltipsSettings.h"

#include "library/tooltips/Tooltip.h"

namespace Module::General {

TooltipsSettings::TooltipsSettings() {
    templates.emplace_back(DEFAULT_TEMPLATE_ID, nullptr);
}

bool TooltipsSettings::TryGetTemplate(const std::string& id, Tooltip*& tooltip) {
    tooltip = nullptr;
    // A cached reference that has become empty does not count, and the list is searched again.
    if (auto it = cache_.find(id); it != cache_.end() && it->second) {
        tooltip = it->second.get();
        return true;
    }
    for (const auto& entry : templates) {
        if (entry.key != id) continue;
        Tooltip* found = entry.value ? entry.value->GetComponent<Tooltip>() : nullptr;
        // The first entry with this id decides; a later duplicate is not tried.
        if (!found) return false;
        cache_[id] = found;
        tooltip = found;
        return true;
    }
    return false;
}

Tooltip* TooltipsSettings::GetTemplate(const std::string& id) {
    Tooltip* tooltip = nullptr;
    if (TryGetTemplate(id, tooltip) || TryGetTemplate(DEFAULT_TEMPLATE_ID, tooltip)) return tooltip;
    return nullptr;
}

}  // namespace Module::General
