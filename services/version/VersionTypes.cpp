/*
 * Registers the settings record under the name string that identifies it, with SettingsAsset as
 * its base.
 */
#include "services/version/VersionTypes.h"

#include "engine/json/RegisterRecord.h"
#include "services/version/GameVersionParserSettings.h"

namespace Brawnex::Services {

void RegisterVersionTypes() {
    engine::RegisterRecord<GameVersionParserSettings, engine::SettingsAsset>(
        "Brawnex.Services.GameVersionParserSettings");
}

}  // namespace Brawnex::Services
