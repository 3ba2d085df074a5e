#pragma once
// Scene component that has the scene's container inject a list of settings
// assets (fill their dependencies and run their inject methods) when the scene
// is injected, from the last asset to the first. The save migrations that the
// version handler marked as due at start-up run then.

#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/scene/AssetRef.h"

namespace engine {
class DiContainer;
}

namespace Brawnex::Services {

class SettingsAssetContext final : public engine::MonoBehaviour {
public:
    std::vector<engine::AssetRef<engine::SettingsAsset>> settingsAssets;

    /// Injects every listed asset, last first; a missing entry is logged and skipped.
    void Construct(engine::DiContainer& container);

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("settingsAssets", settingsAssets);
    }
};

}  // namespace Brawnex::Services
