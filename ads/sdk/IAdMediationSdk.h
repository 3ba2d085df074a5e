#pragma once
// The ad-mediation client as its provider calls it: start-up with the SDK key
// (the client's alone, never logged), the privacy answers, four kinds of ad
// unit and their notices. Notices arrive on the main thread.

#include <functional>
#include <string>

namespace Brawnex::Services::Ads {

/// What the client tells about a shown or paid ad.
struct AdMediationAdInfo {
    std::string adUnitIdentifier;
    std::string placement;
    std::string networkName;
    double revenue = 0.0;
};

/// The client's notices; the provider sets the ones it listens to.
struct AdMediationNotices {
    std::function<void()> OnSdkInitialized;
    std::function<void(const std::string& unit)> OnAdLoaded;
    std::function<void(const std::string& unit, int errorCode)> OnAdLoadFailed;
    std::function<void(const std::string& unit)> OnAdDisplayFailed;
    std::function<void(const std::string& unit)> OnAdDisplayed;
    std::function<void(const std::string& unit)> OnAdHidden;
    std::function<void(const std::string& unit)> OnAdReceivedReward;
    std::function<void(const std::string& unit, const AdMediationAdInfo& info)> OnAdRevenuePaid;
};

enum class AdMediationUnitKind { Interstitial, Rewarded, Banner, AppOpen };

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
    /// An empty placement means none.
    virtual void ShowAd(AdMediationUnitKind kind, const std::string& unit,
                        const std::string& placement) = 0;

    /// The banner at the bottom centre; shown and hidden on request.
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
};

}  // namespace Brawnex::Services::Ads
