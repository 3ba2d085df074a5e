#pragma once
// An adapter of one outside analytics or attribution service. The analytics
// service hands it every call whose mask holds the adapter's key; an adapter
// never fails its caller (a form its service cannot take is logged and
// dropped). Main thread only.

#include <string>

#include "analytics/AdRevenueData.h"
#include "analytics/RevenueData.h"
#include "analytics/contracts/IAnalyticsService.h"

namespace Brawnex::Services::Analytics {

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& value) = 0;
    virtual void SendEvent(const std::string& eventName, const AnalyticsValues& values) = 0;
    virtual void SendEvent(const std::string& eventName, const AnalyticsPairs& data) = 0;
    /// `revenue` is the provider's own copy.
    virtual void SendAdRevenue(const std::string& eventName, AdRevenueData revenue) = 0;
    virtual void SendRevenue(const std::string& eventName, RevenueData revenue,
                             const AnalyticsValues& values) = 0;
};

}  // namespace Brawnex::Services::Analytics
