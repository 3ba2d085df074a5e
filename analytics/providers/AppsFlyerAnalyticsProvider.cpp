/*
 * Turns each event form into a name with a map of texts and hands it to the AppsFlyer client
 * through Send. Typed values are converted by AnalyticsValueText on the way, because the client
 * takes strings only. Both revenue methods log an error and never touch the client.
 */
#include "analytics/providers/AppsFlyerAnalyticsProvider.h"

#include "analytics/AnalyticsValueText.h"
#include "engine/log/Debug.h"

namespace Brawnex::Services::Analytics {

namespace {
constexpr const char* kRevenueNotSupported = "Revenue is not supported for AppsFlyerAnalyticsProvider";
}

void AppsFlyerAnalyticsProvider::Send(const std::string& eventName,
                                      const std::map<std::string, std::string>& values) {
    // Without a client the event is dropped with no log line.
    if (sdk_) sdk_->sendEvent(eventName, values);
}

void AppsFlyerAnalyticsProvider::SendEvent(const std::string& eventName) { Send(eventName, {}); }

void AppsFlyerAnalyticsProvider::SendEvent(const std::string& eventName,
                                           const std::string& value) {
    // The value travels as a key with an empty text: "3" is sent as {"3": ""}.
    Send(eventName, {{value, std::string()}});
}

void AppsFlyerAnalyticsProvider::SendEvent(const std::string& eventName,
                                           const AnalyticsValues& values) {
    std::map<std::string, std::string> texts;
    // The source is already a map with unique keys, so emplace cannot skip an entry here, unlike
    // in the pair form below.
    for (const auto& [key, value] : values) texts.emplace(key, AnalyticsValueText(value));
    Send(eventName, texts);
}

void AppsFlyerAnalyticsProvider::SendEvent(const std::string& eventName,
                                           const AnalyticsPairs& data) {
    // Callers never repeat a key; a repeated one keeps its first value.
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : data) texts.emplace(key, AnalyticsValueText(value));
    Send(eventName, texts);
}

void AppsFlyerAnalyticsProvider::SendAdRevenue(const std::string&, AdRevenueData) {
    // Logged on each call, whether or not a client was set.
    engine::Debug::LogError(kRevenueNotSupported);
}

void AppsFlyerAnalyticsProvider::SendRevenue(const std::string&, RevenueData,
                                             const AnalyticsValues&) {
    engine::Debug::LogError(kRevenueNotSupported);
}

}  // namespace Brawnex::Services::Analytics
