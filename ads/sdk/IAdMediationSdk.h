#pragma once
// The ad-mediation client as its provider calls it: start-up with the SDK key
// (the client's alone, never logged), the privacy answers, the ad units of
// each format and their notices. Every notice names the format and the unit
// it is about. Notices arrive on the main thread.

#include <functional>
#include <string>

#include "engine/math/Color.h"

namespace Brawnex::Services::Ads {

/// The ad formats; MRec (the medium rectangle) only ever reports revenue here.
enum class AdMediationUnitKind { Interstitial, Rewarded, Banner, AppOpen, MRec };

/// What the client tells about a paid impression.
struct AdMediationAdInfo {
    std::string adUnitIdentifier;
    std::string placement;
    std::string networkName;
    double revenue = 0.0;
};

/// The client's notices; the provider sets the ones it listens to.
struct AdMediationNotices {
    using Notice = std::function<void(AdMediationUnitKind kind, const std::string& unit)>;
    std::function<void()> OnSdkInitialized;
    Notice OnAdLoaded;
    std::function<void(AdMediationUnitKind kind, const std::string& unit, int errorCode)>
        OnAdLoadFailed;
    Notice OnAdDisplayFailed;
    Notice OnAdDisplayed;
    Notice OnAdClicked;
    Notice OnAdHidden;
    Notice OnAdReceivedReward;
    std::function<void(AdMediationUnitKind kind, const std::string& unit,
                       const AdMediationAdInfo& info)>
        OnAdRevenuePaid;
};

class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    virtual void SetNotices(AdMediationNotices notices) = 0;
    virtual void InitializeSdk(const std::string& sdkKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool value) = 0;
    virtual void SetIsAgeRestrictedUser(bool value) = 0;
    virtual void SetDoNotSell(bool value) = 0;

    virtual void LoadAd(AdMediationUnitKind kind, const std::string& unit) = 0;
    virtual bool IsAdReady(AdMediationUnitKind kind, const std::string& unit) const = 0;
    /// A full-screen ad; an empty placement means none.
    virtual void ShowAd(AdMediationUnitKind kind, const std::string& unit,
                        const std::string& placement) = 0;

    /// The banner at the bottom centre of the screen, hidden until shown.
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, const engine::Color& color) = 0;
    virtual void StopBannerAutoRefresh(const std::string& unit) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
};

}  // namespace Brawnex::Services::Ads
