/*
 * Registers the scene's service installers and the settings-asset context under the full type
 * names that scene files use. Each call ties a C++ class and its base to a string. The installers
 * are plain components that work through InstallBindings, while the context is registered as
 * injectable because its work happens in Construct.
 */
#include "services/installers/InstallersTypes.h"

#include "engine/di/SceneInjectors.h"
#include "services/installers/BattleServiceInstaller.h"
#include "services/installers/BattleStatisticServiceInstaller.h"
#include "services/installers/CurrencyServiceInstaller.h"
#include "services/installers/GameVersionParserInstaller.h"
#include "services/installers/MobileNotificationsInstaller.h"
#include "services/installers/NicknameDatabaseServiceInstaller.h"
#include "services/installers/OptionsSystemServiceInstaller.h"
#include "services/installers/PreferenceInstaller.h"
#include "services/installers/SettingsAssetContext.h"
#include "services/installers/StatisticsServiceInstaller.h"
#include "services/installers/VibrationServiceInstaller.h"

namespace Brawnex::Services {

// The names are plain strings that the compiler does not compare with the classes. Renaming a
// class therefore leaves its registered name unchanged, and changing a string breaks scene files
// that still use the old one.
void RegisterInstallersTypes() {
    using engine::MonoInstaller;
    using engine::RegisterComponent;
    RegisterComponent<BattleServiceInstaller, MonoInstaller>(
        "Brawnex.Services.BattleServiceInstaller");
    RegisterComponent<CurrencyServiceInstaller, MonoInstaller>(
        "Brawnex.Services.CurrencyServiceInstaller");
    RegisterComponent<StatisticsServiceInstaller, MonoInstaller>(
        "Brawnex.Services.StatisticsServiceInstaller");
    RegisterComponent<VibrationServiceInstaller, MonoInstaller>(
        "Brawnex.Services.VibrationServiceInstaller");
    RegisterComponent<OptionsSystemServiceInstaller, MonoInstaller>(
        "Brawnex.Services.OptionsSystemServiceInstaller");
    RegisterComponent<PreferenceInstaller, MonoInstaller>("Brawnex.Services.PreferenceInstaller");
    RegisterComponent<MobileNotifications::MobileNotificationsInstaller, MonoInstaller>(
        "Brawnex.MobileNotifications.MobileNotificationsInstaller");
    RegisterComponent<NicknameDatabaseServiceInstaller, MonoInstaller>(
        "Brawnex.Services.NicknameDatabaseServiceInstaller");
    RegisterComponent<GameVersionParserInstaller, MonoInstaller>(
        "Brawnex.Services.GameVersionParserInstaller");
    // Registered although it binds nothing, because the game scene lists it and must be able to
    // create it.
    RegisterComponent<BattleStatisticServiceInstaller, MonoInstaller>(
        "Brawnex.Services.BattleStatisticServiceInstaller");
    // Its base is MonoBehaviour, not MonoInstaller, so it takes no part in installing bindings.
    engine::RegisterInjectableComponent<SettingsAssetContext, engine::MonoBehaviour>(
        "Brawnex.Services.SettingsAssetContext");
}

}  // namespace Brawnex::Services
