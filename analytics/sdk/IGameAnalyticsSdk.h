#pragma once
// The GameAnalytics client as its adapter and three event controllers call it.

#include <string>

#include "analytics/contracts/IAnalyticsService.h"

namespace Brawnex::Services::Analytics {

class IGameAnalyticsSdk {
public:
    virtual ~IGameAnalyticsSdk() = default;
    virtual void Initialize() = 0;
    /// `status` is the progression status's name ("Start", "Complete" ...).
    virtual void NewProgressionEvent(const std::string& status, const std::string& progression01,
                                     const std::string& progression02) = 0;
    /// `flow` is "Source" or "Sink".
    virtual void NewResourceEvent(const std::string& flow, const std::string& currency,
                                  float amount, const std::string& itemType,
                                  const std::string& itemId) = 0;
    virtual void NewBusinessEventGooglePlay(const std::string& currency, int amount,
                                            const std::string& itemType, const std::string& itemId,
                                            const std::string& cartType,
                                            const std::string& receipt,
                                            const std::string& signature,
                                            const AnalyticsValues& customFields) = 0;
};

}  // namespace Brawnex::Services::Analytics
