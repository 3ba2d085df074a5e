#pragma once
// A context kept in a settings asset: it registers itself while the asset is
// loaded. Errors of the fill that follows are logged, as the engine does for
// scene callbacks (asset loading has no caller to hand them to).

#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "library/autoreferences/IContext.h"
#include "library/autoreferences/SerializedSource.h"
#include "library/autoreferences/SerializedTarget.h"

namespace Module::General::AutoReferences {

class SettingsAssetReferencesContext : public engine::SettingsAsset, public IContext {
public:
    ~SettingsAssetReferencesContext() override;

    std::vector<SourceData> GetSourcesData() override;
    std::vector<TargetData> GetTargetsData() override;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("sources", sources);
        v("targets", targets);
    }

    std::vector<SerializedSource> sources;
    std::vector<SerializedTarget> targets;
};

}  // namespace Module::General::AutoReferences
