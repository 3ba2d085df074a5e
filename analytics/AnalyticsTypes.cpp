#include "analytics/AnalyticsTypes.h"

#include "analytics/AnalyticsServiceInstaller.h"
#include "analytics/controllers/BattleAnalyticsController.h"
#include "services/battle/IBattleService.h"
#include "services/battle/StatisticsService.h"
#include "analytics/controllers/TenjinAnalyticsController.h"
#include "analytics/providers/AppmetricaAnalyticsProvider.h"
#include "analytics/sdk/AnalyticsSdkInstaller.h"
#include "engine/di/SceneInjectors.h"
#include "engine/scene/RegisterComponent.h"

namespace Brawnex::Services::Analytics {

void RegisterAnalyticsTypes() {
    using engine::MonoInstaller;
    engine::RegisterComponent<AnalyticsServiceInstaller, MonoInstaller>(
        "Brawnex.Services.Analytics.AnalyticsServiceInstaller");
    engine::RegisterComponent<AnalyticsSdkInstaller, MonoInstaller>(
        "Brawnex.Services.Analytics.AnalyticsSdkInstaller");

    engine::RegisterInjectableComponent<AppmetricaAnalyticsProvider, AnalyticsProvider>(
        "Brawnex.Services.Analytics.AppmetricaAnalyticsProvider");

    engine::RegisterInjectableComponent<BattleAnalyticsController, AnalyticsController>(
        "Brawnex.Services.Analytics.BattleAnalyticsController");
    engine::RegisterInjectableComponent<TenjinAnalyticsController, AnalyticsController>(
        "Brawnex.Services.Analytics.TenjinAnalyticsController");
}

}  // namespace Brawnex::Services::Analytics
