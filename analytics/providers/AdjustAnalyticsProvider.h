#pragma once
// The Adjust adapter. On its first frame it looks up the app token of the
// running platform in `appTokens`; without one it stays uninitialised for the
// whole run, and every call logs "Adjust provider not initialized!". With one
// it starts the client in production with the suppress log level, routes the
// client's log to the info log and forwards attribution changes to the ad
// counters' controller. Plain events are tracked under the name as their
// event token, ad revenue as the mediation network's ad revenue, sale revenue
// as an event with revenue. The valued, map and pair forms are not supported.
// The token is never logged.

#include <string>

#include "analytics/providers/AnalyticsProvider.h"
#include "analytics/sdk/IAdjustSdk.h"
#include "library/containers/SerializableDictionary.h"

namespace Brawnex::Services::Analytics {

class AdsWatchCountAppMetricaAnalyticsController;

class AdjustAnalyticsProvider final : public AnalyticsProvider {
public:
    /// The ad-revenue source reported for every impression.
    static constexpr const char* AD_REVENUE_SOURCE = "applovin_max_sdk";

    /// The app token per platform (engine::Application::platform()).
    Module::General::SerializableDictionary<std::string, std::string> appTokens;
    AdjustEnvironment adjustEnvironment = AdjustEnvironment::Sandbox;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    bool allowSuppressLogLevel = false;

    void Construct(IAdjustSdk& sdk, IAnalyticsService& analyticsService);

    void InitializeOnStart() override;

    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const std::string& value) override;
    void SendEvent(const std::string& eventName, const AnalyticsValues& values) override;
    void SendEvent(const std::string& eventName, const AnalyticsPairs& data) override;
    void SendAdRevenue(const std::string& eventName, AdRevenueData revenue) override;
    void SendRevenue(const std::string& eventName, RevenueData revenue,
                     const AnalyticsValues& values) override;

    bool IsInitialized() const { return isInitialized; }
    /// The attribution-changed handler.
    void OnAttributionChanged(const AdjustAttribution& attribution);

    template <class V>
    void Fields(V& v) {
        AnalyticsProvider::Fields(v);
        v("appTokens", appTokens);
        v("adjustEnvironment", adjustEnvironment);
        v("logLevel", logLevel);
        v("allowSuppressLogLevel", allowSuppressLogLevel);
    }

private:
    /// Logs and answers false before the client is started.
    bool CheckInitialized() const;

    IAdjustSdk* sdk_ = nullptr;
    IAnalyticsService* analyticsService_ = nullptr;
    std::string appToken;
    AdjustConfig config;
    bool isInitialized = false;
    AdsWatchCountAppMetricaAnalyticsController* adsWatchCountAppMetricaAnalyticsController = nullptr;
};

}  // namespace Brawnex::Services::Analytics
