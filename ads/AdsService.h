#pragma once
// The ads service: the gate in front of the ad providers. It decides whether
// an ad may be shown now (test mode, readiness, no-ads, the interstitial
// cooldown on the scaled game clock) and lets the first willing provider show
// it; it shows an app-open ad when the player comes back after a long enough
// absence (wall clock). Built once, eagerly, by AdsServiceInstaller; the
// providers are scene objects it does not own. Logs nothing. Main thread only.

#include <string>

#include "ads/AdsServiceInstaller.h"
#include "ads/contracts/AdsPlacementsSettings.h"
#include "ads/contracts/IAdsService.h"
#include "analytics/contracts/IAnalyticsService.h"
#include "engine/calendar/DateTime.h"
#include "engine/core/Event.h"
#include "engine/di/Inject.h"

namespace Brawnex::Services::Analytics {
class TenjinAnalyticsController;
}

namespace Brawnex::Services::Ads {

class AdsService final : public IAdsService {
public:
    using AdsSettings = AdsServiceInstaller::AdsSettings;
    using Inject = engine::InjectCtor<const AdsProviders&, const AdsSettings&,
                                      Analytics::IAnalyticsService&, const AdsPlacementsSettings&>;

    /// Keeps what it is given, fetches the attribution controller, initialises
    /// every provider in order, stamps the interstitial clock and the pause
    /// clock, applies the cooldown at the scheduler's next update and follows
    /// the application's pause and resume.
    AdsService(const AdsProviders& adsProviders, const AdsSettings& adsSettings,
               Analytics::IAnalyticsService& analyticsService,
               const AdsPlacementsSettings& adsPlacementsSettings);
    ~AdsService() override;

    bool IsTestModeActive() const override { return isTestModeActive_; }
    void SetIsTestModeActive(bool value) override { isTestModeActive_ = value; }
    bool IsNoAdsActive() const override { return isNoAdsActive; }
    void SetIsNoAdsActive(bool value) override;

    bool IsAdReady(AdType type) override;
    bool TryShowAd(AdType type, AdCallback callback = {},
                   const std::string& placement = {}) override;
    bool TryHideAd(AdType type, AdCallback callback = {}) override;

    /// The resume handler: an app-open ad after the absence, when switched on.
    void OnApplicationUnpaused();
    /// The pause handler: remembers the local time.
    void OnApplicationPaused();
    /// Applies the settings' cooldown (run at the scheduler's next update).
    void SyncWithAbTests();

    /// Game-time seconds of the last interstitial attempt; 0: none yet.
    float LastInterstitialTime() const { return lastInterstitialTime; }
    /// The cooldown in force, s; 0 until SyncWithAbTests has run.
    float InterstitialCooldown() const { return interstitialCooldown; }

private:
    AdsProviders adsProviders;
    AdsSettings adsSettings;
    AdsPlacementsSettings adsPlacementsSettings;
    Analytics::TenjinAnalyticsController* tenjinAnalyticsController = nullptr;
    float lastInterstitialTime = 0.0f;
    float interstitialCooldown = 0.0f;
    engine::DateTime lastPausedTime;
    bool isNoAdsActive = false;
    bool isTestModeActive_ = false;
    engine::EventHandle pausedHandle_{};
    engine::EventHandle unpausedHandle_{};
};

}  // namespace Brawnex::Services::Ads
