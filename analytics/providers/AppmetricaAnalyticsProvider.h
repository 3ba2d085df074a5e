#pragma once
// The AppMetrica adapter: every event form reports the event and flushes the
// client's buffer at once; ad revenue and sale revenue are reported without a
// flush. Its client comes from the container (the desktop backend in the game).

#include "analytics/providers/AnalyticsProvider.h"
#include "analytics/sdk/IAppMetricaSdk.h"

namespace Brawnex::Services::Analytics {

class AppmetricaAnalyticsProvider final : public AnalyticsProvider {
public:
    void Construct(IAppMetricaSdk& sdk) { sdk_ = &sdk; }

    void SendEvent(const std::string& eventName) override;
    /// One parameter whose key is the value and whose value is empty.
    void SendEvent(const std::string& eventName, const std::string& value) override;
    void SendEvent(const std::string& eventName, const AnalyticsValues& values) override;
    void SendEvent(const std::string& eventName, const AnalyticsPairs& data) override;
    void SendAdRevenue(const std::string& eventName, AdRevenueData revenue) override;
    void SendRevenue(const std::string& eventName, RevenueData revenue,
                     const AnalyticsValues& values) override;

private:
    void Report(const std::string& eventName, const AnalyticsValues& parameters);

    IAppMetricaSdk* sdk_ = nullptr;
};

}  // namespace Brawnex::Services::Analytics
