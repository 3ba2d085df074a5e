#pragma once
// An ad provider behind the ads service: it shows ads of its outside network.
// The service asks its providers in list order; a provider that starts to
// show an ad owns the requester's callback and calls it when the ad ends.
// Main thread only.

#include <string>

#include "ads/contracts/IAdsService.h"

namespace Brawnex::Services::Ads {

class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    /// Starts the provider's SDK.
    virtual void Initialize() = 0;
    /// True when an ad of `type` can be shown now.
    virtual bool IsAdsReady(AdType type) = 0;
    /// True when the provider has started to show it.
    virtual bool TryShowAd(AdType type, AdCallback callback, const std::string& placement) = 0;
    /// True when the provider has hidden an ad of `type`.
    virtual bool TryHideAd(AdType type, AdCallback callback) = 0;
};

}  // namespace Brawnex::Services::Ads
