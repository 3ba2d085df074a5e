#pragma once
// The ad gate every screen asks, never a provider. TryShowAd's callback tells
// the requester how to go on: true as if the ad was watched (grant the reward,
// continue the flow), false when it was not shown or not completed.
//   - test mode: callback(true) at once, true; nothing is shown;
//   - no provider has the type ready: callback(false) at once, false;
//   - an interstitial within its cooldown, or an interstitial, banner or
//     app-open ad while no-ads is on: callback(true) at once, true;
//   - otherwise the first provider that shows it takes the callback, true;
//   - no provider shows it: false and no callback.
// Main thread only; providers call back on the main thread.

#include <functional>
#include <string>

#include "ads/contracts/AdType.h"

namespace Brawnex::Services::Ads {

using AdCallback = std::function<void(bool)>;

class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual bool IsTestModeActive() const = 0;
    virtual void SetIsTestModeActive(bool value) = 0;
    virtual bool IsNoAdsActive() const = 0;
    /// Turning it on hides a visible banner at once.
    virtual void SetIsNoAdsActive(bool value) = 0;

    /// True in test mode or when a provider has an ad of `type` ready.
    virtual bool IsAdReady(AdType type) = 0;
    /// The callback is optional; `placement` goes to the provider.
    virtual bool TryShowAd(AdType type, AdCallback callback = {},
                           const std::string& placement = {}) = 0;
    /// True when a provider hid an ad of `type` (at once in test mode, with
    /// callback(true)); the service itself never calls back otherwise.
    virtual bool TryHideAd(AdType type, AdCallback callback = {}) = 0;
};

}  // namespace Brawnex::Services::Ads
