/*
 * Forwards sales and ad revenue to the provider named in the settings, and keeps no state of its
 * own between calls.
 */
#include "analytics/controllers/TenjinAnalyticsController.h"

#include "library/extensions/TextConvert.h"

namespace Brawnex::Services::Analytics {

void TenjinAnalyticsController::SendConversationValue(int, ConversationType) {}

void TenjinAnalyticsController::SendRevenue(const RevenueData& revenue) {
    if (IAnalyticsService* service = AnalyticsService())
        service->SendRevenue(settings.Provider(), "", revenue, {});
}

void TenjinAnalyticsController::SendEventAdRevenuePaid(double revenue) {
    // Ad revenue alone depends on this switch; SendRevenue does not look at it.
    if (!settings.IsAdsRevenueMessage()) return;
    if (IAnalyticsService* service = AnalyticsService())
        service->SendEvent(settings.Provider(), settings.AdsRevenueMessage(),
                           Module::General::DoubleToText(revenue));
}

}  // namespace Brawnex::Services::Analytics
