/*
 * Binds each analytics client interface to its desktop backend. All backends share one log sink,
 * which is also bound by itself, so that other code can resolve the same sink.
 */
#include "analytics/sdk/AnalyticsSdkInstaller.h"

#include "analytics/sdk/DesktopAnalyticsSdks.h"
#include "engine/di/DiContainer.h"

namespace Brawnex::Services::Analytics {

void AnalyticsSdkInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    auto sink = std::make_shared<LogSdkCallSink>();
    // Converts the pointer to the interface type it is bound under; the backends below take the
    // same object.
    c.Bind<ISdkCallSink>().FromInstance(std::shared_ptr<ISdkCallSink>(sink));
    c.Bind<IAppMetricaSdk>().FromInstance(std::make_shared<DesktopAppMetricaSdk>(sink));
    c.Bind<IAppsFlyerSdk>().FromInstance(std::make_shared<DesktopAppsFlyerSdk>(sink));
    c.Bind<ITenjinSdk>().FromInstance(std::make_shared<DesktopTenjinSdk>(sink));
    c.Bind<IFirebaseSdk>().FromInstance(std::make_shared<DesktopFirebaseSdk>(sink));
    c.Bind<IAdjustSdk>().FromInstance(std::make_shared<DesktopAdjustSdk>(sink));
    c.Bind<IGameAnalyticsSdk>().FromInstance(std::make_shared<DesktopGameAnalyticsSdk>(sink));
}

}  // namespace Brawnex::Services::Analytics
