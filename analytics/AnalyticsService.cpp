/*
 * Fans analytics calls out to the providers whose key fits the call's mask, and looks up
 * controllers by type. Construct fills both tables, so a send made before it reaches no provider
 * and a lookup finds nothing. The send methods go through Dispatch, which calls the matching
 * providers one after another on the caller's stack.
 */
#include "analytics/AnalyticsService.h"

#include "engine/di/ContractName.h"
#include "engine/log/Debug.h"

namespace Brawnex::Services::Analytics {

void AnalyticsService::Construct(const AnalyticsProviderTable& providers,
                                 const AnalyticsControllers& controllers) {
    // Clearing the tables first makes a repeated Construct replace the old entries instead of
    // adding to them.
    analyticsProviders.clear();
    // Null providers are dropped here, which lets Dispatch dereference each entry without a check.
    for (const auto& [key, provider] : providers)
        if (provider) analyticsProviders.emplace_back(key, provider);
    controllersDictionary.clear();
    controllersDictionary.reserve(controllers.size());
    stringBuilder.clear();
    for (IAnalyticsController* controller : controllers) {
        if (!controller) continue;
        // Setup comes before registration: a duplicate is still given the service, though lookups
        // return the first controller of its type.
        controller->SetupService(*this);
        const std::type_index type = controller->ControllerType();
        if (!controllersDictionary.emplace(type, controller).second)
            engine::Debug::LogError("Controller type <b>" + engine::ContractName(type) +
                                    "</b> is listed twice; the first one is used");
    }
}

bool AnalyticsService::Matches(AnalyticsProviderType key, AnalyticsProviderType mask) {
    // Key 1 with mask 3 leaves no bits and matches; key 5 with mask 1 leaves bit 4 and doesn't, so
    // sharing some bits isn't enough.
    return (static_cast<int32_t>(key) & ~static_cast<int32_t>(mask)) == 0;
}

template <class F>
void AnalyticsService::Dispatch(AnalyticsProviderType mask, F&& call) {
    for (const auto& [key, provider] : analyticsProviders)
        if (Matches(key, mask)) call(*provider);
}

void AnalyticsService::SendEvent(AnalyticsProviderType mask, const std::string& eventName) {
    Dispatch(mask, [&](IAnalyticsProvider& p) { p.SendEvent(eventName); });
}

void AnalyticsService::SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                                 const std::string& value) {
    Dispatch(mask, [&](IAnalyticsProvider& p) { p.SendEvent(eventName, value); });
}

void AnalyticsService::SendEventConcat(AnalyticsProviderType mask, const std::string& eventName,
                                       const std::string& value) {
    // An empty value sends the bare name, with no trailing separator.
    if (value.empty()) {
        SendEvent(mask, eventName);
        return;
    }
    stringBuilder.clear();
    // "level" and "3" give "level_3". Providers receive a reference to this buffer, whose text the
    // next concatenated send replaces.
    stringBuilder.append(eventName).append(SEPARATOR).append(value);
    SendEvent(mask, stringBuilder);
}

void AnalyticsService::SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                                 const AnalyticsValues& values) {
    Dispatch(mask, [&](IAnalyticsProvider& p) { p.SendEvent(eventName, values); });
}

void AnalyticsService::SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                                 const AnalyticsPairs& data) {
    Dispatch(mask, [&](IAnalyticsProvider& p) { p.SendEvent(eventName, data); });
}

void AnalyticsService::SendAdRevenue(AnalyticsProviderType mask, const std::string& eventName,
                                     const AdRevenueData& revenue) {
    Dispatch(mask, [&](IAnalyticsProvider& p) { p.SendAdRevenue(eventName, revenue); });
}

void AnalyticsService::SendRevenue(AnalyticsProviderType mask, const std::string& eventName,
                                   const RevenueData& revenue, const AnalyticsValues& values) {
    Dispatch(mask, [&](IAnalyticsProvider& p) { p.SendRevenue(eventName, revenue, values); });
}

// The lookup needs the exact type the controller reported in Construct; asking for a base class of
// it finds nothing. An unknown type is logged and gives null, which the caller has to handle.
IAnalyticsController* AnalyticsService::GetAnalyticsControllerByType(std::type_index type) {
    auto it = controllersDictionary.find(type);
    if (it != controllersDictionary.end()) return it->second;
    engine::Debug::LogError("Unknown controller type " + engine::ContractName(type));
    return nullptr;
}

}  // namespace Brawnex::Services::Analytics
