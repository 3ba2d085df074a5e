/*
 * Creates the client and its log sink once, while bindings are installed, so every resolver of
 * IAdMediationSdk shares one instance.
 */
#include "ads/sdk/AdMediationSdkInstaller.h"

#include "ads/sdk/DesktopAdMediationSdk.h"
#include "engine/di/DiContainer.h"

namespace Brawnex::Services::Ads {

void AdMediationSdkInstaller::InstallBindings() {
    Container().Bind<IAdMediationSdk>().FromInstance(
        std::make_shared<DesktopAdMediationSdk>(std::make_shared<Analytics::LogSdkCallSink>()));
}

}  // namespace Brawnex::Services::Ads
