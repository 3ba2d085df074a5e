#include "ads/AdsTypes.h"

#include "ads/AdsServiceInstaller.h"
#include "ads/AppLovinAdsProvider.h"
#include "ads/sdk/AdMediationSdkInstaller.h"
#include "engine/di/SceneInjectors.h"
#include "engine/scene/RegisterComponent.h"

namespace Brawnex::Services::Ads {

void RegisterAdsTypes() {
    using engine::MonoInstaller;
    engine::RegisterComponent<AdsServiceInstaller, MonoInstaller>(
        "Brawnex.Services.Ads.AdsServiceInstaller");
    engine::RegisterComponent<AdMediationSdkInstaller, MonoInstaller>(
        "Brawnex.Services.Ads.AdMediationSdkInstaller");
    engine::RegisterInjectableComponent<AppLovinAdsProvider, AdsProvider>(
        "Brawnex.Services.Ads.AppLovinAdsProvider");
}

}  // namespace Brawnex::Services::Ads
