/*
 * Declares the calls an AppMetrica backend must implement, with in-app purchases and ad income
 * reported through separate methods and separate records.
 */
#pragma once
// The AppMetrica client as its adapter calls it.

#include <string>

#include "analytics/AdRevenueData.h"
#include "analytics/contracts/IAnalyticsService.h"

namespace Brawnex::Services::Analytics {

// A default record holds price 0 and quantity 0, so the caller sets both before passing it to
// ReportRevenue.
struct AppMetricaRevenue {
    double price = 0.0;
    std::string currency;
    std::string productID;
    int quantity = 0;
    std::string payload;
    std::string receiptData;
    std::string receiptSignature;
    std::string receiptTransactionID;
};

class IAppMetricaSdk {
public:
    virtual ~IAppMetricaSdk() = default;
    virtual void ReportEvent(const std::string& message, const AnalyticsValues& parameters) = 0;
    /// Sends the buffered events now.
    virtual void SendEventsBuffer() = 0;
    virtual void ReportAdRevenue(const AdRevenueData& revenue) = 0;
    virtual void ReportRevenue(const AppMetricaRevenue& revenue) = 0;
};

}  // namespace Brawnex::Services::Analytics
