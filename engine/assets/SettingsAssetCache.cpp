/*
 * Keeps loaded assets in a list in load order and searches it by name from the front. Each removal
 * takes the entry out of the list before calling OnDisable.
 */
#include "engine/assets/SettingsAssetCache.h"

#include <algorithm>

namespace engine {

SettingsAssetCache::~SettingsAssetCache() {
    Clear();
}

std::shared_ptr<SettingsAsset> SettingsAssetCache::Find(std::string_view name) const {
    for (const auto& [key, asset] : assets_)
        if (key == name) return asset;
    return nullptr;
}

void SettingsAssetCache::Add(std::string name, std::shared_ptr<SettingsAsset> asset) {
    assets_.emplace_back(std::move(name), std::move(asset));
}

bool SettingsAssetCache::Remove(std::string_view name) {
    auto it = std::find_if(assets_.begin(), assets_.end(),
                           [&](const auto& entry) { return entry.first == name; });
    if (it == assets_.end()) return false;
    // The local pointer keeps the asset alive through OnDisable, and erasing first means the
    // callback may change the list without invalidating `it`.
    auto asset = std::move(it->second);
    assets_.erase(it);
    asset->OnDisable();
    return true;
}

void SettingsAssetCache::Clear() {
    // Emptiness is tested again on each pass, so assets added by an OnDisable are cleared too.
    while (!assets_.empty()) {
        auto asset = std::move(assets_.back().second);
        assets_.pop_back();
        asset->OnDisable();
    }
}

}  // namespace engine
