/*
 * Reports ad successes, rewards, views and revenue, each behind its own setting. Initialize loads
 * the saved record and must run first, because the reward and watched reports increment counters
 * in it. Those two send a count message only when the new total is in their configured list.
 */
#include "analytics/controllers/AdsAnalyticsController.h"

#include <algorithm>

#include "library/extensions/Extensions.h"
#include "library/extensions/TextConvert.h"

namespace Brawnex::Services::Analytics {

namespace {
bool Listed(const std::vector<int>& counts, int count) {
    return std::find(counts.begin(), counts.end(), count) != counts.end();
}
}  // namespace

void AdsAnalyticsController::Initialize() { saveData = LoadRecord<AdsAnalyticsSaveData>(); }

void AdsAnalyticsController::SendEventAdsSuccess() {
    if (!isAdsSuccessMessage) return;
    if (IAnalyticsService* service = AnalyticsService())
        service->SendEvent(providerType, adsSuccessMessage);
}

void AdsAnalyticsController::SendEventAdsRewardSuccess() {
    // This setting also governs the counting: while it is off, rewards do not raise the saved
    // total.
    if (!isAdsRewardSuccessCountMessage) return;
    IAnalyticsService* service = AnalyticsService();
    if (service) service->SendEvent(providerType, adsRewardSuccessMessage);
    const int count = ++saveData->adsRewardSuccessCount;
    // Saved even when there is no service, so the total still advances.
    SaveRecord(saveData);
    if (service && Listed(adsRewardSuccessCounts, count))
        service->SendEvent(providerType,
                           Module::General::SafeStringFormat(adsRewardSuccessCountMessage, count));
}

void AdsAnalyticsController::SendEventAdsWatched() {
    if (!isAdsWatchedTimesMessage) return;
    const int count = ++saveData->adsWatchedCount;
    SaveRecord(saveData);
    // With 5 and 10 listed, the fourth view is only saved, while the fifth also sends the message
    // formatted with 5.
    if (!Listed(adsWatchedTimesCounts, count)) return;
    if (IAnalyticsService* service = AnalyticsService())
        service->SendEvent(providerType,
                           Module::General::SafeStringFormat(adsWatchedTimesMessage, count));
}

void AdsAnalyticsController::SendEventAdRevenuePaid(double revenue) {
    if (!isAdsRevenueMessage) return;
    if (IAnalyticsService* service = AnalyticsService())
        service->SendEvent(providerType, adsRevenueMessage, Module::General::DoubleToText(revenue));
}

}  // namespace Brawnex::Services::Analytics
