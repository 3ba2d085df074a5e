#pragma once
// Adds a migration settings asset to the version handler's extra handlers, for
// the folders whose type registration brings a save migration (economy,
// league). The asset is the cached one, so the game scene's settings-asset
// context later injects the very object whose Execute marked the migration as
// due. Needs a running engine; without one, or without the settings, nothing
// is added.

#include <memory>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "library/version/VersionHandlerSettings.h"

namespace Module::General {

/// Adds the asset `name` (settings/<name>.json) of type T once per engine.
template <class T>
void AddVersionChangeHandler(std::string_view name) {
    if (!engine::Engine::Current()) return;
    VersionHandlerSettings* settings = VersionHandlerSettings::Instance();
    if (!settings) return;
    for (const auto& handler : settings->extraHandlers)
        if (dynamic_cast<T*>(handler.get())) return;
    if (std::shared_ptr<T> asset = engine::Assets::Load<T>(name))
        settings->extraHandlers.push_back(std::move(asset));
}

}  // namespace Module::General
