/*
 * Binds what the AdsService constructor asks for, along with the service itself, which is built
 * without waiting for a request.
 */
#include "ads/AdsServiceInstaller.h"

#include "ads/AdsService.h"
#include "engine/di/DiContainer.h"

namespace Brawnex::Services::Ads {

void AdsServiceInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    c.Bind<AdsPlacementsSettings>().FromInstance(adsPlacementsSettings);
    c.Bind<IAdsService, AdsService>().To<AdsService>().AsSingle().NonLazy();
    c.Bind<AdsSettings>().FromInstance(adsSettings);
    AdsProviders providers;
    // References that resolve to null are dropped; the rest keep their scene order.
    for (const auto& provider : adsProviders)
        if (AdsProvider* live = provider.get()) providers.push_back(live);
    c.Bind<AdsProviders>().FromInstance(std::move(providers));
}

}  // namespace Brawnex::Services::Ads
