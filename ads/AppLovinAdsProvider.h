#pragma once
// The ads service's provider over the ad-mediation client. It starts the
// client with fixed privacy answers, keeps the interstitial and rewarded units
// loaded (a failed load is retried after 2^n s of unscaled time, n the
// failures since the last success), turns the client's notices into the
// requester's callback (rewarded: true at the reward, false when closed or
// failed without it; interstitial: false once, when it closed or failed), runs
// the bottom banner and the app-open ad, and reports every ad shown and every
// paid impression to the ad analytics controllers. A scene object listed on
// the ads installer. Main thread only.

#include <string>

#include "ads/AdsProvider.h"
#include "ads/sdk/IAdMediationSdk.h"
#include "analytics/contracts/IAnalyticsService.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace Brawnex::Services::Analytics {
class AdsAnalyticsController;
class AdjustIapAnalyticsController;
class AdsWatchCountAppMetricaAnalyticsController;
}  // namespace Brawnex::Services::Analytics

namespace Brawnex::Services::Ads {

class AppLovinAdsProvider final : public AdsProvider {
public:
    std::string interstitialAdUnitIdAndroid = "YOUR_INTERSTITIAL_AD_UNIT_ID";
    std::string interstitialAdUnitIdIOS = "YOUR_INTERSTITIAL_AD_UNIT_ID";
    std::string rewardedAdUnitIdAndroid = "YOUR_REWARDED_AD_UNIT_ID";
    std::string rewardedAdUnitIdIOS = "YOUR_REWARDED_AD_UNIT_ID";
    std::string bannerAdUnitIdAndroid = "YOUR_BANNER_AD_UNIT_ID";
    std::string bannerAdUnitIdIOS = "YOUR_BANNER_AD_UNIT_ID";
    std::string appOpenAdUnitIdAndroid = "YOUR_BANNER_AD_UNIT_ID";
    std::string appOpenAdUnitIdIOS = "YOUR_BANNER_AD_UNIT_ID";
    /// The client's key: a setting of the build, never logged.
    std::string sdkKey;
    engine::Color bannerBackgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool isOpenAdsActive = false;

    /// The inject method: the client and the three ad analytics controllers.
    void Construct(IAdMediationSdk& sdk, Analytics::IAnalyticsService& analyticsService);
    ~AppLovinAdsProvider() override;
    void OnDestroy() override;

    /// Starts the client. Asked before injection (the ads service is built
    /// before the scene's objects are injected), it runs once injected.
    void Initialize() override;
    bool IsAdsReady(AdType type) override;
    bool TryShowAd(AdType type, AdCallback callback, const std::string& placement) override;
    bool TryHideAd(AdType type, AdCallback callback) override;

    bool WasInitialized() const { return wasInitialized; }
    bool WasBannerLoaded() const { return wasBannerLoaded; }
    bool ShouldShowBanner() const { return shouldShowBanner; }
    int InterstitialRetryAttempt() const { return interstitialRetryAttempt; }
    int RewardedRetryAttempt() const { return rewardedRetryAttempt; }

    template <class V>
    void Fields(V& v) {
        AdsProvider::Fields(v);
        v("interstitialAdUnitIdAndroid", interstitialAdUnitIdAndroid);
        v("interstitialAdUnitIdIOS", interstitialAdUnitIdIOS);
        v("rewardedAdUnitIdAndroid", rewardedAdUnitIdAndroid);
        v("rewardedAdUnitIdIOS", rewardedAdUnitIdIOS);
        v("bannerAdUnitIdAndroid", bannerAdUnitIdAndroid);
        v("bannerAdUnitIdIOS", bannerAdUnitIdIOS);
        v("appOpenAdUnitIdAndroid", appOpenAdUnitIdAndroid);
        v("appOpenAdUnitIdIOS", appOpenAdUnitIdIOS);
        v("sdkKey", sdkKey);
        v("bannerBackgroundColor", bannerBackgroundColor);
        v("isOpenAdsActive", isOpenAdsActive);
    }

private:
    void OnSdkInitialized();
    void SetupBanner();
    void SetupInterstitial();
    void SetupRewarded();
    void ShowAppOpenAd();

    void OnAdLoaded(AdMediationUnitKind kind, const std::string& unit);
    void OnAdLoadFailed(AdMediationUnitKind kind, const std::string& unit, int errorCode);
    void OnAdDisplayFailed(AdMediationUnitKind kind, const std::string& unit);
    void OnAdHidden(AdMediationUnitKind kind, const std::string& unit);
    void OnAdReceivedReward(AdMediationUnitKind kind, const std::string& unit);
    void OnAdRevenuePaid(AdMediationUnitKind kind, const std::string& unit,
                         const AdMediationAdInfo& info);

    void LoadInterstitial();
    void LoadRewardedIfNotReady();
    void LoadAppOpenIfNotReady();
    /// Calls and forgets the kept callback.
    static void Finish(AdCallback& callback, bool watched);
    void KillRetries();

    IAdMediationSdk* sdk_ = nullptr;
    bool initializeRequested_ = false;

    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::string appOpenAdUnitId;
    bool wasInitialized = false;
    bool wasBannerLoaded = false;
    bool shouldShowBanner = true;
    int32_t interstitialRetryAttempt = 0;
    int32_t rewardedRetryAttempt = 0;
    AdCallback onInterstitialAdsShownCallback;
    AdCallback onRewardedAdsShownCallback;

    // Which notices are listened to (subscribed by the set-up steps).
    bool appOpenSubscribed_ = false;
    bool revenueSubscribed_ = false;
    bool bannerSubscribed_ = false;
    bool interstitialSubscribed_ = false;
    bool rewardedSubscribed_ = false;
    engine::Tween interstitialRetry_;
    engine::Tween rewardedRetry_;

    Analytics::AdsAnalyticsController* adsTenjinAnalyticsController = nullptr;
    Analytics::AdjustIapAnalyticsController* adjustIapAnalyticsController = nullptr;
    Analytics::AdsWatchCountAppMetricaAnalyticsController*
        adsWatchCountAppMetricaAnalyticsController = nullptr;
};

}  // namespace Brawnex::Services::Ads
