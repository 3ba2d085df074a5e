#pragma once
// Scene installer of the ads: the placements, the ads service (single and
// eager, under IAdsService and its own type), its settings and the scene's
// providers in the order the service asks them.

#include <vector>

#include "ads/AdsProvider.h"
#include "ads/contracts/AdsPlacementsSettings.h"
#include "engine/core/Ref.h"
#include "engine/di/MonoInstaller.h"
#include "engine/scene/RefCodec.h"

namespace Brawnex::Services::Ads {

class AdsServiceInstaller final : public engine::MonoInstaller {
public:
    struct AdsSettings {
        /// Minimum game time between two interstitial attempts, s.
        float interstitialPlayCooldown = 60.0f;
        /// Whether resuming the game may show an app-open ad.
        bool IsAppOpenAdsActive = false;
        /// Minimum absence before an app-open ad, wall-clock s.
        float AppOpenAdsCooldown = 0.0f;

        template <class V>
        void Fields(V& v) {
            v("interstitialPlayCooldown", interstitialPlayCooldown);
            v("IsAppOpenAdsActive", IsAppOpenAdsActive);
            v("AppOpenAdsCooldown", AppOpenAdsCooldown);
        }
    };

    std::vector<engine::Ref<AdsProvider>> adsProviders;
    AdsSettings adsSettings;
    AdsPlacementsSettings adsPlacementsSettings;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        MonoInstaller::Fields(v);
        v("adsProviders", adsProviders);
        v("adsSettings", adsSettings);
        v("adsPlacementsSettings", adsPlacementsSettings);
    }
};

/// The providers in the order the service asks them.
using AdsProviders = std::vector<IAdsProvider*>;

}  // namespace Brawnex::Services::Ads
