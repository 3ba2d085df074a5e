#pragma once
// The analytics service: passes each send call on to every provider whose key
// lies inside the call's mask, in the provider table's order, and keeps the
// registry of event controllers by the type they are fetched under. Built once,
// eagerly, by the analytics installer; both tables are fixed in Construct.
// Nothing is queued or retried here. Main thread only; SendEventConcat shares
// one text builder, so it is not reentrant.

#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analytics/contracts/IAnalyticsService.h"
#include "analytics/providers/IAnalyticsProvider.h"

namespace Brawnex::Services::Analytics {

/// The provider table in the installer's order: each key is a mask of the
/// services the entry stands for.
using AnalyticsProviderTable = std::vector<std::pair<AnalyticsProviderType, IAnalyticsProvider*>>;
/// The controllers in the installer's order.
using AnalyticsControllers = std::vector<IAnalyticsController*>;

class AnalyticsService final : public IAnalyticsService {
public:
    static constexpr const char* SEPARATOR = "_";

    /// Keeps the providers, then hands itself to each controller in order and
    /// registers it; a second controller of one type is logged and left out.
    void Construct(const AnalyticsProviderTable& analyticsProviders,
                   const AnalyticsControllers& controllers);

    using IAnalyticsService::SendEvent;
    void SendEvent(AnalyticsProviderType mask, const std::string& eventName) override;
    void SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                   const std::string& value) override;
    void SendEventConcat(AnalyticsProviderType mask, const std::string& eventName,
                         const std::string& value) override;
    void SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                   const AnalyticsValues& values) override;
    void SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                   const AnalyticsPairs& data) override;
    void SendAdRevenue(AnalyticsProviderType mask, const std::string& eventName,
                       const AdRevenueData& revenue) override;
    void SendRevenue(AnalyticsProviderType mask, const std::string& eventName,
                     const RevenueData& revenue, const AnalyticsValues& values) override;

    /// Whether a provider registered under `key` receives a call sent with
    /// `mask`: every bit of the key is in the mask (a key None receives all).
    static bool Matches(AnalyticsProviderType key, AnalyticsProviderType mask);

protected:
    IAnalyticsController* GetAnalyticsControllerByType(std::type_index concreteType) override;

private:
    template <class F>
    void Dispatch(AnalyticsProviderType mask, F&& call);

    std::string stringBuilder;
    AnalyticsProviderTable analyticsProviders;
    std::unordered_map<std::type_index, IAnalyticsController*> controllersDictionary;
};

}  // namespace Brawnex::Services::Analytics
