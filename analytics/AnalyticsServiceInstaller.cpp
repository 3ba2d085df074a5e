/*
 * Binds the analytics service and turns the scene's references into the two raw pointer tables its
 * Construct takes.
 */
#include "analytics/AnalyticsServiceInstaller.h"

#include <algorithm>

#include "analytics/AnalyticsService.h"
#include "engine/di/DiContainer.h"

namespace Brawnex::Services::Analytics {

void AnalyticsServiceInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    c.Bind<IAnalyticsService, AnalyticsService>().To<AnalyticsService>().AsSingle().NonLazy();

    AnalyticsProviderTable table;
    for (AnalyticsProviderType key : analyticsProviders.Keys()) {
        const bool seen = std::any_of(table.begin(), table.end(),
                                      [key](const auto& entry) { return entry.first == key; });
        // A repeated key keeps its first position; adding it again would send each matching event
        // twice to the same provider.
        if (seen) continue;
        table.emplace_back(key, analyticsProviders.Get(key).get());
    }
    c.Bind<AnalyticsProviderTable>().FromInstance(std::move(table));

    AnalyticsControllers list;
    // Empty controller references are left out here, while empty provider references are dropped
    // later, in the service's Construct.
    for (const auto& controller : controllers)
        if (AnalyticsController* live = controller.get()) list.push_back(live);
    c.Bind<AnalyticsControllers>().FromInstance(std::move(list));
}

}  // namespace Brawnex::Services::Analytics
