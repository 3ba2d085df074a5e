#pragma once
// The AppsFlyer adapter: every event form sends the event with its values as
// texts; ad revenue and sale revenue are not taken (logged and dropped).

#include "analytics/providers/AnalyticsProvider.h"
#include "analytics/sdk/IAppsFlyerSdk.h"

namespace Brawnex::Services::Analytics {

class AppsFlyerAnalyticsProvider final : public AnalyticsProvider {
public:
    void Construct(IAppsFlyerSdk& sdk) { sdk_ = &sdk; }

    void SendEvent(const std::string& eventName) override;
    /// The one value {value: ""}.
    void SendEvent(const std::string& eventName, const std::string& value) override;
    void SendEvent(const std::string& eventName, const AnalyticsValues& values) override;
    void SendEvent(const std::string& eventName, const AnalyticsPairs& data) override;
    void SendAdRevenue(const std::string& eventName, AdRevenueData revenue) override;
    void SendRevenue(const std::string& eventName, RevenueData revenue,
                     const AnalyticsValues& values) override;

private:
    void Send(const std::string& eventName, const std::map<std::string, std::string>& values);

    IAppsFlyerSdk* sdk_ = nullptr;
};

}  // namespace Brawnex::Services::Analytics
