#pragma once
// The ByteBrew adapter: its service is not supported, so every form logs an
// error and is dropped. It starts nothing.

#include "analytics/providers/AnalyticsProvider.h"

namespace Brawnex::Services::Analytics {

class ByteBrewAnalyticsProvider final : public AnalyticsProvider {
public:
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const std::string& value) override;
    void SendEvent(const std::string& eventName, const AnalyticsValues& values) override;
    void SendEvent(const std::string& eventName, const AnalyticsPairs& data) override;
    void SendAdRevenue(const std::string& eventName, AdRevenueData revenue) override;
    void SendRevenue(const std::string& eventName, RevenueData revenue,
                     const AnalyticsValues& values) override;
};

}  // namespace Brawnex::Services::Analytics
