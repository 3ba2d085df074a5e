/*
 * Answers every analytics call with an error log and drops its arguments, through one helper for
 * events and one for revenue.
 */
#include "analytics/providers/ByteBrewAnalyticsProvider.h"

#include "engine/log/Debug.h"

namespace Brawnex::Services::Analytics {

namespace {
// Shared by the four event forms so that they all log the same text; it takes no event name, so
// the log does not tell which event was dropped.
void EventNotSupported() { engine::Debug::LogError("ByteBrew now is not supported!"); }
void RevenueNotSupported() {
    engine::Debug::LogError("Revenue is not supported for ByteBrewAnalyticsProvider");
}
}  // namespace

void ByteBrewAnalyticsProvider::SendEvent(const std::string&) { EventNotSupported(); }
void ByteBrewAnalyticsProvider::SendEvent(const std::string&, const std::string&) {
    EventNotSupported();
}
void ByteBrewAnalyticsProvider::SendEvent(const std::string&, const AnalyticsValues&) {
    EventNotSupported();
}
void ByteBrewAnalyticsProvider::SendEvent(const std::string&, const AnalyticsPairs&) {
    EventNotSupported();
}
void ByteBrewAnalyticsProvider::SendAdRevenue(const std::string&, AdRevenueData) {
    RevenueNotSupported();
}
void ByteBrewAnalyticsProvider::SendRevenue(const std::string&, RevenueData,
                                            const AnalyticsValues&) {
    RevenueNotSupported();
}

}  // namespace Brawnex::Services::Analytics
