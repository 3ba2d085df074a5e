#pragma once
// The GameAnalytics adapter: starts its client on the first frame and reports
// sale revenue as a Google Play business event (the price in whole cents, the
// event name as item type). Events and ad revenue are not its task: they do
// nothing.

#include "analytics/providers/AnalyticsProvider.h"
#include "analytics/sdk/IGameAnalyticsSdk.h"

namespace Brawnex::Services::Analytics {

class GameAnalyticsAnalyticsProvider final : public AnalyticsProvider {
public:
    static constexpr int DOLLAR_TO_CENTS = 100;

    /// The business event's cart type.
    std::string businessEventCartType = "shop";

    void Construct(IGameAnalyticsSdk& sdk) { sdk_ = &sdk; }

    void InitializeOnStart() override;

    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const std::string&) override {}
    void SendEvent(const std::string&, const AnalyticsValues&) override {}
    void SendEvent(const std::string&, const AnalyticsPairs&) override {}
    void SendAdRevenue(const std::string&, AdRevenueData) override {}
    void SendRevenue(const std::string& eventName, RevenueData revenue,
                     const AnalyticsValues& values) override;

    template <class V>
    void Fields(V& v) {
        AnalyticsProvider::Fields(v);
        v("businessEventCartType", businessEventCartType);
    }

private:
    IGameAnalyticsSdk* sdk_ = nullptr;
};

}  // namespace Brawnex::Services::Analytics
