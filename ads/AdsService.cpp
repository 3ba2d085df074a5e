/*
 * Decides whether an ad request reaches the providers, then offers it to them in list order until
 * one accepts. A request withheld by test mode, no-ads or the cooldown is answered with true, so
 * callers carry on as if the ad had run. The pause and resume handlers share lastPausedTime to
 * measure the absence before an app-open ad. The constructor leaves the cooldown at 0 until the
 * scheduler runs SyncWithAbTests.
 */
#include "ads/AdsService.h"

#include "analytics/controllers/TenjinAnalyticsController.h"
#include "engine/calendar/LocalTime.h"
#include "engine/core/Time.h"
#include "services/time/Scheduler.h"

namespace Brawnex::Services::Ads {

namespace {
const MethodId kSyncWithAbTests = MethodId::Named("SyncWithAbTests");
constexpr int kShownConversionValue = 1;
}  // namespace

AdsService::AdsService(const AdsProviders& providers, const AdsSettings& settings,
                       Analytics::IAnalyticsService& analyticsService,
                       const AdsPlacementsSettings& placements)
    : adsProviders(providers), adsSettings(settings), adsPlacementsSettings(placements) {
    tenjinAnalyticsController =
        analyticsService.GetAnalyticsController<Analytics::TenjinAnalyticsController>();
    for (IAdsProvider* provider : adsProviders)
        if (provider) provider->Initialize();
    // The first interstitial waits a full cooldown from here (0 would read as
    // "never attempted").
    lastInterstitialTime = engine::Time::time();
    lastPausedTime = engine::LocalTime::Now();
    Scheduler::CallMethodWithDelay(this, kSyncWithAbTests, [this] { SyncWithAbTests(); }, 0.0f,
                                   false);
    Scheduler::OnApplicationPaused().Unsubscribe(pausedHandle_);
    pausedHandle_ = Scheduler::OnApplicationPaused().Subscribe([this] { OnApplicationPaused(); });
    Scheduler::OnApplicationUnpaused().Unsubscribe(unpausedHandle_);
    unpausedHandle_ =
        Scheduler::OnApplicationUnpaused().Subscribe([this] { OnApplicationUnpaused(); });
}

AdsService::~AdsService() {
    // The scheduled call and both handlers capture this, so none of them may outlive the service.
    Scheduler::UnscheduleMethod(this, kSyncWithAbTests);
    Scheduler::OnApplicationPaused().Unsubscribe(pausedHandle_);
    Scheduler::OnApplicationUnpaused().Unsubscribe(unpausedHandle_);
}

void AdsService::SyncWithAbTests() { interstitialCooldown = adsSettings.interstitialPlayCooldown; }

void AdsService::SetIsNoAdsActive(bool value) {
    isNoAdsActive = value;
    // Only banners are taken down at once; other types are held back when they are next requested.
    // Passing false does not bring a banner back.
    if (value) TryHideAd(AdType::InterstitialBanner);
}

bool AdsService::IsAdReady(AdType type) {
    if (isTestModeActive_) return true;
    for (IAdsProvider* provider : adsProviders)
        if (provider && provider->IsAdsReady(type)) return true;
    return false;
}

bool AdsService::TryShowAd(AdType type, AdCallback callback, const std::string& placement) {
    // Answers a withheld request as a success: the callback gets true and the caller gets true,
    // though no provider was asked.
    const auto held = [&callback] {
        if (callback) callback(true);
        return true;
    };
    if (isTestModeActive_) return held();
    // Readiness comes before the no-ads and cooldown checks, so a request with nothing loaded gets
    // false even when it would have been withheld.
    if (!IsAdReady(type)) {
        if (callback) callback(false);
        return false;
    }
    switch (type) {
        case AdType::InterstitialBanner:
        case AdType::AppOpen:
            if (isNoAdsActive) return held();
            break;
        case AdType::Interstitial: {
            const float now = engine::Time::time();
            // With a cooldown of 60 and a last attempt at 100 s, a request at 130 s is withheld
            // (30 < 60) and one at 160 s goes through (60 is not below 60).
            const bool cooling = lastInterstitialTime != 0.0f &&
                                 now - lastInterstitialTime < interstitialCooldown;
            if (cooling || isNoAdsActive) return held();
            // A show that no provider accepts still starts the cooldown.
            lastInterstitialTime = now;
            break;
        }
        // Rewarded ads and the remaining types pass here untouched by no-ads or the cooldown.
        default:
            break;
    }
    for (IAdsProvider* provider : adsProviders) {
        if (provider && provider->TryShowAd(type, callback, placement)) {
            if (tenjinAnalyticsController)
                tenjinAnalyticsController->SendConversationValue(
                    kShownConversionValue, Analytics::ConversationType::Medium);
            return true;
        }
    }
    // Reached when a ready ad was turned down by each provider; the service itself does not call
    // the callback here.
    return false;
}

bool AdsService::TryHideAd(AdType type, AdCallback callback) {
    if (isTestModeActive_) {
        if (callback) callback(true);
        return true;
    }
    for (IAdsProvider* provider : adsProviders)
        if (provider && provider->TryHideAd(type, callback)) return true;
    return false;
}

void AdsService::OnApplicationPaused() { lastPausedTime = engine::LocalTime::Now(); }

void AdsService::OnApplicationUnpaused() {
    if (!adsSettings.IsAppOpenAdsActive) return;
    const double away = (engine::LocalTime::Now() - lastPausedTime).TotalSeconds();
    // With a cooldown of 30 s, an absence of 29 s ends here and one of exactly 30 s goes on.
    if (away < adsSettings.AppOpenAdsCooldown) return;
    for (IAdsProvider* provider : adsProviders)
        if (provider && provider->IsAdsReady(AdType::AppOpen))
            TryShowAd(AdType::AppOpen, {}, adsPlacementsSettings.IntAppOpenPlacementKey());
}

}  // namespace Brawnex::Services::Ads
