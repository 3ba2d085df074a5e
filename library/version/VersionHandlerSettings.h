#pragma once
// The list of version-change handlers, in the order they run.

#include <memory>
#include <vector>

#include "engine/scene/AssetRefCodec.h"
#include "library/singletons/ScriptableSingleton.h"
#include "library/version/VersionComparer.h"

namespace Module::General {

class VersionHandlerSettings : public ScriptableSingleton<VersionHandlerSettings> {
public:
    /// Settings assets that implement IVersionChangeHandler, by asset name.
    std::vector<engine::AssetRef<engine::SettingsAsset>> handlers;

    /// The entries as handlers, in list order; an entry that is missing or is
    /// not a handler gives null.
    std::vector<IVersionChangeHandler*> Handlers() const {
        std::vector<IVersionChangeHandler*> out;
        for (const auto& h : handlers) out.push_back(dynamic_cast<IVersionChangeHandler*>(h.get()));
        return out;
    }
    /// Handlers added by code (the composition root and tests), run after the listed ones.
    std::vector<std::shared_ptr<IVersionChangeHandler>> extraHandlers;

    template <class V>
    void Fields(V& v) {
        ScriptableSingleton::Fields(v);
        v("handlers", handlers);
    }
};

}  // namespace Module::General
