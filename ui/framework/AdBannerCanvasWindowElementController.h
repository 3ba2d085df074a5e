#pragma once
// The interstitial banner's logic behind the ad banner window's part: is one
// ready, and show one (no callback, no placement). The developer panel shows
// the banner through it too.

#include <memory>

#include "ads/contracts/AdsPlacementsSettings.h"
#include "ads/contracts/IAdsService.h"
#include "engine/di/Optional.h"
#include "ui/framework/CanvasWindowElementController.h"

namespace Brawnex::UI {

class AdBannerCanvasWindowElementController : public CanvasWindowElementController {
public:
    void Construct(engine::Optional<Services::Ads::IAdsService> adsService,
                   engine::Optional<Services::Ads::AdsPlacementsSettings> adsPlacementsSettings);

    /// False without an ads service.
    bool IsAdBannerReady();
    /// Asks for the banner; the answer is kept in WasAdBannerShownSuccess.
    bool ShowAdBanner();
    bool WasAdBannerShownSuccess() const { return wasAdBannerShownSuccess; }

private:
    std::shared_ptr<Services::Ads::AdsPlacementsSettings> adsPlacementsSettings;
    std::shared_ptr<Services::Ads::IAdsService> adsService;
    bool wasAdBannerShownSuccess = false;
};

}  // namespace Brawnex::UI
