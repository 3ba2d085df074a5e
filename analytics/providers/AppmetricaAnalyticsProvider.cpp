/*
 * Passes events and revenue on to the AppMetrica client set by Construct. The four SendEvent forms
 * differ only in how they build the parameter map; all of them end in Report, which sends and
 * flushes. The two revenue methods go to the client directly, and without a client every call is
 * dropped silently.
 */
#include "analytics/providers/AppmetricaAnalyticsProvider.h"

namespace Brawnex::Services::Analytics {

void AppmetricaAnalyticsProvider::Report(const std::string& eventName,
                                         const AnalyticsValues& parameters) {
    if (!sdk_) return;
    // The event has to be reported before the flush, or it would wait in the buffer for the next
    // one.
    sdk_->ReportEvent(eventName, parameters);
    sdk_->SendEventsBuffer();
}

void AppmetricaAnalyticsProvider::SendEvent(const std::string& eventName) { Report(eventName, {}); }

void AppmetricaAnalyticsProvider::SendEvent(const std::string& eventName,
                                            const std::string& value) {
    // The value becomes a key: SendEvent("level", "3") reports "level" with the parameters {"3":
    // ""}.
    Report(eventName, {{value, std::string()}});
}

void AppmetricaAnalyticsProvider::SendEvent(const std::string& eventName,
                                            const AnalyticsValues& values) {
    Report(eventName, values);
}

void AppmetricaAnalyticsProvider::SendEvent(const std::string& eventName,
                                            const AnalyticsPairs& data) {
    // Callers never repeat a key; a repeated one keeps its first value.
    AnalyticsValues parameters;
    for (const auto& [key, value] : data) parameters.emplace(key, value);
    Report(eventName, parameters);
}

void AppmetricaAnalyticsProvider::SendAdRevenue(const std::string&, AdRevenueData revenue) {
    if (sdk_) sdk_->ReportAdRevenue(revenue);
}

void AppmetricaAnalyticsProvider::SendRevenue(const std::string&, RevenueData revenue,
                                              const AnalyticsValues&) {
    if (!sdk_) return;
    // The sale is described by the revenue data alone; the event name and the extra values are not
    // sent.
    AppMetricaRevenue r;
    r.price = revenue.Price();
    r.currency = revenue.Currency();
    r.productID = revenue.ProductID();
    r.quantity = revenue.Quantity();
    r.payload = revenue.Payload();
    r.receiptData = revenue.Data();
    r.receiptSignature = revenue.Signature();
    r.receiptTransactionID = revenue.TransactionID();
    sdk_->ReportRevenue(r);
}

}  // namespace Brawnex::Services::Analytics
