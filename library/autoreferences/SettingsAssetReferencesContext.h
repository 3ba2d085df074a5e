#pragma once
// A context kept in a settings asset: it registers itself while the asset is
// loaded. Errors of the fill that follows are logged, as the engine does for
// scene callbacks (asset loading has no caller to hand them to).

#include "engine/assets/SettingsAsset.h"
#include "library/autoreferences/SerializedContext.h"

namespace Module::General::AutoReferences {

class SettingsAssetReferencesContext : public engine::SettingsAsset, public SerializedContext {
public:
    ~SettingsAssetReferencesContext() override;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        SerializedContext::Fields(v);
    }
};

}  // namespace Module::General::AutoReferences
