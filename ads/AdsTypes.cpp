/*
 * Links the ads component classes to the names and base classes they are registered under. The
 * base given is the type other code refers to them by, as with AdsProvider for the references on
 * the ads installer.
 */
#include "ads/AdsTypes.h"

#include "ads/AdButtonVisual.h"
#include "ads/AdsServiceInstaller.h"
#include "ads/AfkMenuAdInstaller.h"
#include "ads/AppLovinAdsProvider.h"
#include "ads/sdk/AdMediationSdkInstaller.h"
#include "engine/scene/RefCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/battle/IBattleService.h"
#include "services/economy/ICurrencyService.h"
#include "engine/di/SceneInjectors.h"
#include "engine/scene/RegisterComponent.h"

namespace Brawnex::Services::Ads {

void RegisterAdsTypes() {
    using engine::MonoInstaller;
    engine::RegisterComponent<AdsServiceInstaller, MonoInstaller>(
        "Brawnex.Services.Ads.AdsServiceInstaller");
    engine::RegisterComponent<AdMediationSdkInstaller, MonoInstaller>(
        "Brawnex.Services.Ads.AdMediationSdkInstaller");
    // This class gets its services through Construct, so it takes the injectable registration, as
    // AdButtonVisual does below.
    engine::RegisterInjectableComponent<AppLovinAdsProvider, AdsProvider>(
        "Brawnex.Services.Ads.AppLovinAdsProvider");
    engine::RegisterComponent<AfkMenuAdInstaller, MonoInstaller>(
        "Brawnex.Services.Ads.AfkMenuAdInstaller");
    engine::RegisterInjectableComponent<AdButtonVisual, engine::MonoBehaviour>(
        "Brawnex.Services.Ads.AdButtonVisual");
}

}  // namespace Brawnex::Services::Ads
