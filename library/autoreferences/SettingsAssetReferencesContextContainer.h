#pragma once
// The settings asset that lists the project's settings-asset contexts, for
// the editor tooling; nothing at run time reads it.

#include "engine/scene/AssetRef.h"
#include "library/autoreferences/SettingsAssetReferencesContext.h"
#include "library/containers/ScriptableList.h"
#include "library/singletons/ScriptableSingleton.h"

namespace Module::General::AutoReferences {

class SettingsAssetReferencesContextContainer
    : public ScriptableSingleton<SettingsAssetReferencesContextContainer> {
public:
    /// The name the tooling gives the context it makes by default.
    static constexpr const char* DEFAULT_NAME = "DefaultReferencesContext";
    /// The context's member that holds its reference map.
    static constexpr const char* MAP_FIELD = "map";
    static constexpr const char* DEFAULT_REFERENCES_MAP_NAME = "DefaultReferencesMap";

    template <class V>
    void Fields(V& v) {
        ScriptableSingleton::Fields(v);
        v("contexts", contexts);
    }

    ScriptableList<engine::AssetRef<SettingsAssetReferencesContext>> contexts;
};

}  // namespace Module::General::AutoReferences
