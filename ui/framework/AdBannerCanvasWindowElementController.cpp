/*
 * Passes the banner questions on to the ads service and answers false to both when Construct
 * received none.
 */
#include "ui/framework/AdBannerCanvasWindowElementController.h"

namespace Brawnex::UI {

using Services::Ads::AdType;

void AdBannerCanvasWindowElementController::Construct(
    engine::Optional<Services::Ads::IAdsService> ads,
    engine::Optional<Services::Ads::AdsPlacementsSettings> placements) {
    adsService = ads.Get();
    adsPlacementsSettings = placements.Get();
}

bool AdBannerCanvasWindowElementController::IsAdBannerReady() {
    return adsService && adsService->IsAdReady(AdType::InterstitialBanner);
}

bool AdBannerCanvasWindowElementController::ShowAdBanner() {
    // Without a service this writes false too, so the result of an earlier success doesn't survive
    // a later attempt.
    wasAdBannerShownSuccess = adsService && adsService->TryShowAd(AdType::InterstitialBanner);
    return wasAdBannerShownSuccess;
}

}  // namespace Brawnex::UI
