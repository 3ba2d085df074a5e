/*
 * Passes the listed settings assets, in reverse order, to the shared asset injectors together with
 * the scene's container.
 */
#include "services/installers/SettingsAssetContext.h"

#include "engine/di/AssetInjectors.h"
#include "engine/log/Debug.h"

namespace Brawnex::Services {

void SettingsAssetContext::Construct(engine::DiContainer& container) {
    for (auto it = settingsAssets.rbegin(); it != settingsAssets.rend(); ++it) {
        // An unresolved reference still knows its name for the log, and the remaining assets are
        // injected regardless.
        if (!*it) {
            engine::Debug::LogError("SettingsAssetContext: the settings asset \"" + it->name() +
                                    "\" is missing; it is skipped");
            continue;
        }
        engine::AssetInjectors::Instance().Inject(container, **it);
    }
}

}  // namespace Brawnex::Services
