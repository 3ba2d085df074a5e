#include "ads/AdsTypes.h"

#include "ads/AdsServiceInstaller.h"
#include "ads/sdk/AdMediationSdkInstaller.h"
#include "engine/scene/RegisterComponent.h"

namespace Brawnex::Services::Ads {

void RegisterAdsTypes() {
    using engine::MonoInstaller;
    engine::RegisterComponent<AdsServiceInstaller, MonoInstaller>(
        "Brawnex.Services.Ads.AdsServiceInstaller");
    engine::RegisterComponent<AdMediationSdkInstaller, MonoInstaller>(
        "Brawnex.Services.Ads.AdMediationSdkInstaller");
}

}  // namespace Brawnex::Services::Ads
