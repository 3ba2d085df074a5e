#pragma once
// The desktop backends of the outside analytics and attribution clients: no
// network; each call becomes an SdkCall handed to a sink (the log in the game,
// a recorder in tests). What a client would answer later it answers at once:
// the Firebase check reports Available, the Tenjin instance exists once made.
// Keys and tokens are never recorded.

#include <memory>

#include "analytics/sdk/IAdjustSdk.h"
#include "analytics/sdk/IAppMetricaSdk.h"
#include "analytics/sdk/IAppsFlyerSdk.h"
#include "analytics/sdk/IFirebaseSdk.h"
#include "analytics/sdk/IGameAnalyticsSdk.h"
#include "analytics/sdk/ITenjinSdk.h"
#include "analytics/sdk/SdkCall.h"
#include "engine/jobs/TaskGroup.h"

namespace Brawnex::Services::Analytics {

class DesktopSdkBase {
public:
    explicit DesktopSdkBase(std::shared_ptr<ISdkCallSink> sink) : sink_(std::move(sink)) {}

protected:
    void Record(const char* service, const char* operation,
                std::vector<std::pair<std::string, std::string>> arguments = {}) const;

private:
    std::shared_ptr<ISdkCallSink> sink_;
};

class DesktopAppMetricaSdk final : public IAppMetricaSdk, DesktopSdkBase {
public:
    using DesktopSdkBase::DesktopSdkBase;
    void ReportEvent(const std::string& message, const AnalyticsValues& parameters) override;
    void SendEventsBuffer() override;
    void ReportAdRevenue(const AdRevenueData& revenue) override;
    void ReportRevenue(const AppMetricaRevenue& revenue) override;
};

class DesktopAppsFlyerSdk final : public IAppsFlyerSdk, DesktopSdkBase {
public:
    using DesktopSdkBase::DesktopSdkBase;
    void sendEvent(const std::string& eventName,
                   const std::map<std::string, std::string>& eventValues) override;
};

class DesktopTenjinSdk final : public ITenjinSdk, DesktopSdkBase {
public:
    using DesktopSdkBase::DesktopSdkBase;
    void GetInstance(const std::string& apiKey) override;
    void SetAppStoreType(const std::string& storeType) override;
    void OptInParams(const std::vector<std::string>& parameters) override;
    void Connect() override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const std::string& eventValue) override;
    void Transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                     double unitPrice, const std::string& transactionId,
                     const std::string& receipt, const std::string& signature) override;
};

class DesktopFirebaseSdk final : public IFirebaseSdk, DesktopSdkBase {
public:
    using DesktopSdkBase::DesktopSdkBase;
    /// Completes with Available on a worker of the engine's pool, as the
    /// platform's task pool would; without a running engine, at once on the
    /// calling thread. A check still queued when the client goes is dropped.
    void CheckAndFixDependenciesAsync(
        std::function<void(FirebaseDependencyStatus)> completion) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  double parameterValue) override;

private:
    std::unique_ptr<engine::TaskGroup> tasks_;
};

class DesktopAdjustSdk final : public IAdjustSdk, DesktopSdkBase {
public:
    using DesktopSdkBase::DesktopSdkBase;
    void start(const AdjustConfig& config,
               std::function<void(const AdjustAttribution&)> attributionChanged,
               std::function<void(const std::string&)> logDelegate) override;
    void trackEvent(const AdjustEvent& event) override;
    void trackAdRevenue(const AdjustAdRevenue& revenue) override;
};

class DesktopGameAnalyticsSdk final : public IGameAnalyticsSdk, DesktopSdkBase {
public:
    using DesktopSdkBase::DesktopSdkBase;
    void Initialize() override;
    void NewProgressionEvent(const std::string& status, const std::string& progression01,
                             const std::string& progression02) override;
    void NewResourceEvent(const std::string& flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override;
    void NewBusinessEventGooglePlay(const std::string& currency, int amount,
                                    const std::string& itemType, const std::string& itemId,
                                    const std::string& cartType, const std::string& receipt,
                                    const std::string& signature,
                                    const AnalyticsValues& customFields) override;
};

}  // namespace Brawnex::Services::Analytics
