/*
 * Registers the analytics installers, providers, event controllers and save records with the
 * engine under fixed text names. Components are registered together with a base type, which for
 * providers and controllers is the type the service installer's references use. The function has
 * to run before anything looks one of these types up by its name.
 */
#include "analytics/AnalyticsTypes.h"

#include "analytics/AnalyticsServiceInstaller.h"
#include "analytics/controllers/BattleAnalyticsController.h"
#include "analytics/controllers/GameplayAnalyticsController.h"
#include "services/battle/IBattleService.h"
#include "services/battle/StatisticsService.h"
#include "analytics/controllers/TenjinAnalyticsController.h"
#include "analytics/controllers/AdsAnalyticsController.h"
#include "analytics/controllers/AdsWatchCountAppMetricaAnalyticsController.h"
#include "analytics/controllers/AdjustIapAnalyticsController.h"
#include "analytics/controllers/IapAnalyticsController.h"
#include "analytics/providers/AdjustAnalyticsProvider.h"
#include "analytics/providers/AppmetricaAnalyticsProvider.h"
#include "analytics/providers/AppsFlyerAnalyticsProvider.h"
#include "analytics/providers/ByteBrewAnalyticsProvider.h"
#include "analytics/providers/FirebaseProvider.h"
#include "analytics/providers/GameAnalyticsAnalyticsProvider.h"
#include "analytics/providers/TenjinAnalyticsProvider.h"
#include "engine/json/RegisterRecord.h"
#include "analytics/sdk/AnalyticsSdkInstaller.h"
#include "engine/di/SceneInjectors.h"
#include "engine/scene/RegisterComponent.h"

namespace Brawnex::Services::Analytics {

// The names are literals, separate from the C++ identifiers: renaming a class leaves its
// registered name as it was, and data that uses a name depends on that text staying the same. A
// new provider or controller needs its own entry here.
void RegisterAnalyticsTypes() {
    using engine::MonoInstaller;
    engine::RegisterComponent<AnalyticsServiceInstaller, MonoInstaller>(
        "Brawnex.Services.Analytics.AnalyticsServiceInstaller");
    engine::RegisterComponent<AnalyticsSdkInstaller, MonoInstaller>(
        "Brawnex.Services.Analytics.AnalyticsSdkInstaller");

    // The second template argument is the base that AnalyticsServiceInstaller holds its provider
    // references by, so a provider registered here has to derive from AnalyticsProvider.
    engine::RegisterInjectableComponent<AppmetricaAnalyticsProvider, AnalyticsProvider>(
        "Brawnex.Services.Analytics.AppmetricaAnalyticsProvider");
    engine::RegisterInjectableComponent<AppsFlyerAnalyticsProvider, AnalyticsProvider>(
        "Brawnex.Services.Analytics.AppsFlyerAnalyticsProvider");
    engine::RegisterInjectableComponent<TenjinAnalyticsProvider, AnalyticsProvider>(
        "Brawnex.Services.Analytics.TenjinAnalyticsProvider");
    // This is the one provider registered through the plain call; the other six use the injectable
    // one.
    engine::RegisterComponent<ByteBrewAnalyticsProvider, AnalyticsProvider>(
        "Brawnex.Services.Analytics.ByteBrewAnalyticsProvider");
    engine::RegisterInjectableComponent<FirebaseProvider, AnalyticsProvider>(
        "Brawnex.Services.Analytics.FirebaseProvider");
    engine::RegisterInjectableComponent<AdjustAnalyticsProvider, AnalyticsProvider>(
        "Brawnex.Services.Analytics.AdjustAnalyticsProvider");
    engine::RegisterInjectableComponent<GameAnalyticsAnalyticsProvider, AnalyticsProvider>(
        "Brawnex.Services.Analytics.GameAnalyticsAnalyticsProvider");

    // All eight controllers use the injectable registration, with AnalyticsController as the base,
    // matching the installer's controller list.
    engine::RegisterInjectableComponent<BattleAnalyticsController, AnalyticsController>(
        "Brawnex.Services.Analytics.BattleAnalyticsController");
    engine::RegisterInjectableComponent<GameplayAnalyticsController, AnalyticsController>(
        "Brawnex.Services.Analytics.GameplayAnalyticsController");
    engine::RegisterInjectableComponent<TenjinAnalyticsController, AnalyticsController>(
        "Brawnex.Services.Analytics.TenjinAnalyticsController");
    engine::RegisterInjectableComponent<AdsAnalyticsController, AnalyticsController>(
        "Brawnex.Services.Analytics.AdsAnalyticsController");
    engine::RegisterInjectableComponent<AdsWatchCountAppMetricaAnalyticsController,
                                        AnalyticsController>(
        "Brawnex.Services.Analytics.AdsWatchCountAppMetricaAnalyticsController");
    engine::RegisterInjectableComponent<AdjustIapAnalyticsController, AnalyticsController>(
        "Brawnex.Services.Analytics.AdjustIapAnalyticsController");
    // No include above carries the name of this controller or the next one; their declarations
    // come in through another of the headers, so check for that before removing an include that
    // seems unused.
    engine::RegisterInjectableComponent<AppMetricaIapAnalyticsController, AnalyticsController>(
        "Brawnex.Services.Analytics.AppMetricaIapAnalyticsController");
    engine::RegisterInjectableComponent<GameAnalyticsIapAnalyticsController, AnalyticsController>(
        "Brawnex.Services.Analytics.GameAnalyticsIapAnalyticsController");

    // Save records are plain nested structs rather than components, so they are registered without
    // a base type. The "+" in the name separates the enclosing class from the nested one.
    engine::RegisterRecord<GameplayAnalyticsController::SaveData>(
        "Brawnex.Services.Analytics.GameplayAnalyticsController+SaveData");
    engine::RegisterRecord<AdsAnalyticsController::AdsAnalyticsSaveData>(
        "Brawnex.Services.Analytics.AdsAnalyticsController+AdsAnalyticsSaveData");
    // This record and the one before it are both called AdsAnalyticsSaveData; the enclosing class
    // in the name keeps the two apart. The two adjacent literals join into a single name, with no
    // space after the "+".
    engine::RegisterRecord<AdsWatchCountAppMetricaAnalyticsController::AdsAnalyticsSaveData>(
        "Brawnex.Services.Analytics.AdsWatchCountAppMetricaAnalyticsController+"
        "AdsAnalyticsSaveData");
}

}  // namespace Brawnex::Services::Analytics
