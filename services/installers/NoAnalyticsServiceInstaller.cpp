/*
 * Binds IAnalyticsService to one NoAnalyticsService, created at the first request because the
 * binding is not marked NonLazy.
 */
#include "services/installers/NoAnalyticsServiceInstaller.h"

#include "engine/di/DiContainer.h"
#include "services/installers/NoAnalyticsService.h"

namespace Brawnex::Services {

void NoAnalyticsServiceInstaller::InstallBindings() {
    Container().Bind<Analytics::IAnalyticsService>().To<NoAnalyticsService>().AsSingle();
}

}  // namespace Brawnex::Services
