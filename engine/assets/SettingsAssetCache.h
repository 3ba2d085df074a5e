#pragma once
// The loaded settings assets of one engine, by asset name. An engine service
// (Engine::Service<SettingsAssetCache>()), so every engine, and every test,
// starts with none; the assets get OnDisable when the engine ends. Used by
// Assets; game code goes through Assets.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/SettingsAsset.h"

namespace engine {

class Engine;

class SettingsAssetCache {
public:
    explicit SettingsAssetCache(Engine&) {}
    SettingsAssetCache() = default;
    ~SettingsAssetCache();
    SettingsAssetCache(const SettingsAssetCache&) = delete;
    SettingsAssetCache& operator=(const SettingsAssetCache&) = delete;

    std::shared_ptr<SettingsAsset> Find(std::string_view name) const;
    void Add(std::string name, std::shared_ptr<SettingsAsset> asset);
    /// Removes the asset and calls its OnDisable; false when it was not loaded.
    bool Remove(std::string_view name);
    /// Disables and forgets every asset, newest first.
    void Clear();
    size_t Count() const { return assets_.size(); }

private:
    // Load order is kept, so unloading runs newest first.
    std::vector<std::pair<std::string, std::shared_ptr<SettingsAsset>>> assets_;
};

}  // namespace engine
