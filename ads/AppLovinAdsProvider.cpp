/*
 * Puts the mediation SDK behind the ad provider interface: it loads and shows ads and turns the
 * SDK's notices into callback answers, analytics events and new loads. Construct connects the
 * notices, Initialize starts the SDK, and OnSdkInitialized sets up the banner, interstitial and
 * rewarded ads that have a unit id. TryShowAd refuses requests until that set-up is done.
 * Interstitial and rewarded callbacks are kept until a notice ends the show through Finish. After
 * OnDestroy, sdk_ is null and shows and loads do nothing.
 */
#include "ads/AppLovinAdsProvider.h"

#include <cmath>

#include "analytics/AdRevenueData.h"
#include "analytics/controllers/AdjustIapAnalyticsController.h"
#include "analytics/controllers/AdsAnalyticsController.h"
#include "analytics/controllers/AdsWatchCountAppMetricaAnalyticsController.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Services::Ads {

namespace {
using Kind = AdMediationUnitKind;

void NotSupported(AdType type) {
    engine::Debug::LogError(Module::General::SafeStringFormat(
        "Ad Type <b>{0}</b> is not supported!", engine::EnumName(type)));
}

/// The wait before the next load after `failures` failures in a row, s.
float RetryDelay(int32_t failures) { return static_cast<float>(std::pow(2.0, failures)); }
}  // namespace

void AppLovinAdsProvider::Construct(IAdMediationSdk& sdk,
                                    Analytics::IAnalyticsService& analyticsService) {
    using namespace Analytics;
    // Each controller pointer is tested before use later on, so an absent one only drops its own
    // events.
    adsTenjinAnalyticsController = analyticsService.GetAnalyticsController<AdsAnalyticsController>();
    adjustIapAnalyticsController =
        analyticsService.GetAnalyticsController<AdjustIapAnalyticsController>();
    adsWatchCountAppMetricaAnalyticsController =
        analyticsService.GetAnalyticsController<AdsWatchCountAppMetricaAnalyticsController>();

    sdk_ = &sdk;
    AdMediationNotices notices;
    notices.OnSdkInitialized = [this] { OnSdkInitialized(); };
    notices.OnAdLoaded = [this](Kind k, const std::string& u) { OnAdLoaded(k, u); };
    notices.OnAdLoadFailed = [this](Kind k, const std::string& u, int e) { OnAdLoadFailed(k, u, e); };
    notices.OnAdDisplayFailed = [this](Kind k, const std::string& u) { OnAdDisplayFailed(k, u); };
    notices.OnAdHidden = [this](Kind k, const std::string& u) { OnAdHidden(k, u); };
    notices.OnAdReceivedReward = [this](Kind k, const std::string& u) { OnAdReceivedReward(k, u); };
    notices.OnAdRevenuePaid = [this](Kind k, const std::string& u, const AdMediationAdInfo& i) {
        OnAdRevenuePaid(k, u, i);
    };
    sdk_->SetNotices(std::move(notices));
    // An Initialize that came before Construct could only leave a request behind. It is carried
    // out now, after the notices are set, so the SDK's initialized notice finds its handler.
    if (initializeRequested_) Initialize();
}

AppLovinAdsProvider::~AppLovinAdsProvider() { KillRetries(); }

void AppLovinAdsProvider::OnDestroy() {
    KillRetries();
    // The notices capture this, so they are replaced with empty ones before the pointer is
    // dropped.
    if (sdk_) sdk_->SetNotices({});
    sdk_ = nullptr;
}

void AppLovinAdsProvider::KillRetries() {
    // The delayed loads capture this as well; one left running would fire on a destroyed object.
    interstitialRetry_.Kill();
    rewardedRetry_.Kill();
}

// ---- IAdsProvider -------------------------------------------------------------------------

void AppLovinAdsProvider::Initialize() {
    // The SDK arrives through Construct, which may come later than this call, so the request is
    // remembered instead of lost.
    if (!sdk_) {
        initializeRequested_ = true;
        return;
    }
    initializeRequested_ = false;
    // The iOS ids are not read.
    interstitialAdUnitId = interstitialAdUnitIdAndroid;
    rewardedAdUnitId = rewardedAdUnitIdAndroid;
    bannerAdUnitId = bannerAdUnitIdAndroid;
    appOpenAdUnitId = appOpenAdUnitIdAndroid;
    sdk_->InitializeSdk(sdkKey);
}

bool AppLovinAdsProvider::IsAdsReady(AdType type) {
    switch (type) {
        case AdType::Interstitial:
            return sdk_ && sdk_->IsAdReady(Kind::Interstitial, interstitialAdUnitId);
        case AdType::Rewarded:
            return sdk_ && sdk_->IsAdReady(Kind::Rewarded, rewardedAdUnitId);
        case AdType::InterstitialBanner:
        case AdType::RewardedBanner:
            // Banner readiness comes from a flag set by the first successful load, not from the
            // SDK, and it stays set from then on.
            return wasBannerLoaded;
        case AdType::AppOpen:
            return sdk_ && sdk_->IsAdReady(Kind::AppOpen, appOpenAdUnitId);
        default:
            NotSupported(type);
            return false;
    }
}

bool AppLovinAdsProvider::TryShowAd(AdType type, AdCallback callback,
                                    const std::string& placement) {
    // A show before start-up is finished triggers Initialize again. It goes on only if the SDK
    // reports back during that very call; otherwise the request is refused without calling the
    // callback, and a later one can succeed.
    if (!wasInitialized) {
        Initialize();
        if (!wasInitialized) return false;
    }
    if (!sdk_) return false;  // destroyed
    switch (type) {
        case AdType::Interstitial:
            sdk_->ShowAd(Kind::Interstitial, interstitialAdUnitId, placement);
            // The callback waits here until the ad is hidden or fails to display.
            onInterstitialAdsShownCallback = std::move(callback);
            break;
        case AdType::Rewarded:
            sdk_->ShowAd(Kind::Rewarded, rewardedAdUnitId, placement);
            onRewardedAdsShownCallback = std::move(callback);
            break;
        case AdType::AppOpen:
            // The callback is not kept for app-open ads, nor for banners below, so for these types
            // the return value is the only answer.
            ShowAppOpenAd();
            break;
        case AdType::InterstitialBanner:
        case AdType::RewardedBanner:
            shouldShowBanner = true;
            // SetupBanner turns auto-refresh off, so a show request has to ask for the load
            // itself.
            sdk_->LoadAd(Kind::Banner, bannerAdUnitId);
            sdk_->ShowBanner(bannerAdUnitId);
            break;
        default:
            NotSupported(type);
            return false;
    }
    // Refused and unsupported requests have returned by now, so only accepted ones are counted.
    if (adsWatchCountAppMetricaAnalyticsController)
        adsWatchCountAppMetricaAnalyticsController->SendEventAdsWatchCount(type);
    return true;
}

bool AppLovinAdsProvider::TryHideAd(AdType type, AdCallback) {
    if (type != AdType::InterstitialBanner && type != AdType::RewardedBanner) return false;
    // The wish is recorded even when the SDK is not initialized yet, and SetupBanner reads it when
    // it creates the banner.
    shouldShowBanner = false;
    if (sdk_ && sdk_->IsInitialized()) sdk_->HideBanner(bannerAdUnitId);
    return true;
}

void AppLovinAdsProvider::ShowAppOpenAd() {
    if (!isOpenAdsActive) return;
    // Without a ready ad this call only starts a load, so the ad can appear at a later request.
    if (sdk_->IsAdReady(Kind::AppOpen, appOpenAdUnitId))
        sdk_->ShowAd(Kind::AppOpen, appOpenAdUnitId, {});
    else
        sdk_->LoadAd(Kind::AppOpen, appOpenAdUnitId);
}

// ---- start-up -------------------------------------------------------------------------------

void AppLovinAdsProvider::OnSdkInitialized() {
    // A repeated initialized notice would otherwise create the banner and start the loads a second
    // time.
    if (wasInitialized || !sdk_) return;
    // The privacy settings are handed over before the first load request below.
    sdk_->SetIsAgeRestrictedUser(false);
    sdk_->SetDoNotSell(false);
    sdk_->SetHasUserConsent(true);

    // The notices are connected for every kind from Construct on; these flags decide which are
    // acted on. Each is set before its kind's first load, so a notice sent during that load is not
    // ignored. A banner, interstitial or rewarded kind with an empty unit id keeps its flag off.
    appOpenSubscribed_ = true;
    LoadAppOpenIfNotReady();
    revenueSubscribed_ = true;

    if (!bannerAdUnitId.empty()) SetupBanner();
    if (!interstitialAdUnitId.empty()) SetupInterstitial();
    if (!rewardedAdUnitId.empty()) SetupRewarded();
    // Set last, so TryShowAd accepts nothing until all the kinds are set up.
    wasInitialized = true;
}

void AppLovinAdsProvider::SetupBanner() {
    bannerSubscribed_ = true;
    sdk_->CreateBanner(bannerAdUnitId);
    sdk_->SetBannerBackgroundColor(bannerAdUnitId, bannerBackgroundColor);
    sdk_->StopBannerAutoRefresh(bannerAdUnitId);
    if (!shouldShowBanner) sdk_->HideBanner(bannerAdUnitId);
}

void AppLovinAdsProvider::SetupInterstitial() {
    interstitialSubscribed_ = true;
    LoadInterstitial();
}

void AppLovinAdsProvider::SetupRewarded() {
    rewardedSubscribed_ = true;
    LoadRewardedIfNotReady();
}

void AppLovinAdsProvider::LoadInterstitial() {
    if (sdk_) sdk_->LoadAd(Kind::Interstitial, interstitialAdUnitId);
}

void AppLovinAdsProvider::LoadRewardedIfNotReady() {
    // An ad that is already loaded is kept, so this can be called after any notice or retry
    // without asking for a second one.
    if (sdk_ && !sdk_->IsAdReady(Kind::Rewarded, rewardedAdUnitId))
        sdk_->LoadAd(Kind::Rewarded, rewardedAdUnitId);
}

void AppLovinAdsProvider::LoadAppOpenIfNotReady() {
    if (sdk_ && !sdk_->IsAdReady(Kind::AppOpen, appOpenAdUnitId))
        sdk_->LoadAd(Kind::AppOpen, appOpenAdUnitId);
}

// ---- notices ----------------------------------------------------------------------------------

void AppLovinAdsProvider::Finish(AdCallback& callback, bool watched) {
    // The field is emptied before the call because the callback may start another show, which
    // stores a new callback in the same field; clearing it afterwards would wipe that one. It also
    // means a second Finish for the same show does nothing.
    AdCallback kept = std::move(callback);
    callback = nullptr;
    if (kept) kept(watched);
}

void AppLovinAdsProvider::OnAdLoaded(Kind kind, const std::string&) {
    // A successful load ends the run of failures, so the next failure waits the shortest time
    // again.
    if (kind == Kind::Interstitial && interstitialSubscribed_) interstitialRetryAttempt = 0;
    if (kind == Kind::Rewarded && rewardedSubscribed_) rewardedRetryAttempt = 0;
    if (kind == Kind::Banner && bannerSubscribed_) wasBannerLoaded = true;
}

void AppLovinAdsProvider::OnAdLoadFailed(Kind kind, const std::string& unit, int errorCode) {
    if (kind == Kind::Interstitial && interstitialSubscribed_) {
        // The count goes up before the delay is worked out: the first failure waits 2 s, the
        // second 4 s, the third 8 s.
        ++interstitialRetryAttempt;
        // Killing the earlier retry leaves at most one pending load for this kind.
        interstitialRetry_.Kill();
        interstitialRetry_ =
            engine::Tween::DelayedCall(RetryDelay(interstitialRetryAttempt), [this] {
                LoadInterstitial();
            });
    } else if (kind == Kind::Rewarded && rewardedSubscribed_) {
        ++rewardedRetryAttempt;
        rewardedRetry_.Kill();
        rewardedRetry_ = engine::Tween::DelayedCall(RetryDelay(rewardedRetryAttempt),
                                                    [this] { LoadRewardedIfNotReady(); });
    } else if (kind == Kind::Banner && bannerSubscribed_) {
        // A failed banner is only logged, with no retry. A failed app-open load matches no branch
        // here; the next app-open request tries again.
        engine::Debug::LogError("Banner failed to load " + std::to_string(errorCode) + " " + unit);
    }
}

void AppLovinAdsProvider::OnAdDisplayFailed(Kind kind, const std::string&) {
    if (kind == Kind::Interstitial && interstitialSubscribed_) {
        // The caller is answered first, then a replacement is loaded for the next request.
        Finish(onInterstitialAdsShownCallback, false);
        LoadInterstitial();
    } else if (kind == Kind::Rewarded && rewardedSubscribed_) {
        Finish(onRewardedAdsShownCallback, false);
        LoadRewardedIfNotReady();
    }
}

void AppLovinAdsProvider::OnAdHidden(Kind kind, const std::string&) {
    if (kind == Kind::Interstitial && interstitialSubscribed_) {
        // An interstitial that ran to its end also answers false; true comes only from a paid
        // reward.
        Finish(onInterstitialAdsShownCallback, false);
        if (adsTenjinAnalyticsController) adsTenjinAnalyticsController->SendEventAdsWatched();
        LoadInterstitial();
    } else if (kind == Kind::Rewarded && rewardedSubscribed_) {
        // A reward already paid has called back and forgotten the callback.
        Finish(onRewardedAdsShownCallback, false);
        if (adsTenjinAnalyticsController) adsTenjinAnalyticsController->SendEventAdsWatched();
        LoadRewardedIfNotReady();
    } else if (kind == Kind::AppOpen && appOpenSubscribed_ && isOpenAdsActive) {
        LoadAppOpenIfNotReady();
    }
}

void AppLovinAdsProvider::OnAdReceivedReward(Kind kind, const std::string&) {
    if (kind != Kind::Rewarded || !rewardedSubscribed_) return;
    // A reward followed by the hidden notice gives the caller one true and nothing more; a hidden
    // notice alone gives one false.
    Finish(onRewardedAdsShownCallback, true);
    if (adsTenjinAnalyticsController) {
        adsTenjinAnalyticsController->SendEventAdsWatched();
        adsTenjinAnalyticsController->SendEventAdsSuccess();
        adsTenjinAnalyticsController->SendEventAdsRewardSuccess();
    }
}

void AppLovinAdsProvider::OnAdRevenuePaid(Kind kind, const std::string& unit,
                                          const AdMediationAdInfo& info) {
    using Analytics::AdRevenueData;
    if (!revenueSubscribed_) return;
    AdRevenueData::AdTypeEnum type;
    switch (kind) {
        case Kind::Interstitial: type = AdRevenueData::AdTypeEnum::Interstitial; break;
        case Kind::Rewarded: type = AdRevenueData::AdTypeEnum::Rewarded; break;
        case Kind::Banner: type = AdRevenueData::AdTypeEnum::Banner; break;
        case Kind::MRec: type = AdRevenueData::AdTypeEnum::Mrec; break;
        default: return;  // app-open impressions have no revenue handler
    }
    if (adsTenjinAnalyticsController)
        adsTenjinAnalyticsController->SendEventAdRevenuePaid(info.revenue);
    // The amount is passed on unconverted and labelled USD.
    AdRevenueData record(info.revenue, "USD");
    record.SetAdType(type);
    record.SetAdNetwork("Applovin");
    record.SetAdUnitId(unit);
    record.SetAdPlacementName(info.placement);
    // MRec revenue skips this controller but still reaches the other two.
    if (kind != Kind::MRec && adjustIapAnalyticsController)
        adjustIapAnalyticsController->SendAdRevenue(record);
    if (adsWatchCountAppMetricaAnalyticsController)
        adsWatchCountAppMetricaAnalyticsController->SendEventAdRevenuePaid(record);
}

}  // namespace Brawnex::Services::Ads
