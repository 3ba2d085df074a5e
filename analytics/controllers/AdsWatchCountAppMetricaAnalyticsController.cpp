/*
 * Turns a shown ad into a running count that is saved and then sent as a pair, and hands
 * impression revenue and attribution values to the analytics service without storing them.
 * Initialize has to run before the first ad is counted, because it replaces the whole record that
 * the counters live in.
 */
#include "analytics/controllers/AdsWatchCountAppMetricaAnalyticsController.h"

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Services::Analytics {

void AdsWatchCountAppMetricaAnalyticsController::Initialize() {
    saveData = LoadRecord<AdsAnalyticsSaveData>();
}

void AdsWatchCountAppMetricaAnalyticsController::SendEventAdsWatchCount(Ads::AdType type) {
    using Ads::AdType;
    // This compares enum order: a type declared after AppOpen is logged and dropped before a
    // counter moves. A new ad type needs this bound checked as well as a case in the switch.
    if (type > AdType::AppOpen) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Not found type of ads {0}. Abort!", engine::EnumName(type)));
        return;
    }
    std::string key;
    int count = 0;
    switch (type) {
        case AdType::Rewarded:
            count = ++saveData->adsRewardedWatchedCount;
            key = rewardedCountMessage;
            break;
        // Both types share one counter and one key, so two interstitials followed by one app-open
        // ad report 3.
        case AdType::Interstitial:
        case AdType::AppOpen:
            count = ++saveData->adsInterstitialWatchedCount;
            key = interstitialCountMessage;
            break;
        default:
            return;
    }
    // Saved before the service is looked up, so the count still advances when there is no service
    // to send to.
    SaveRecord(saveData);
    if (IAnalyticsService* service = AnalyticsService())
        service->SendEvent(providerType, adsSuccessMessage,
                           AnalyticsPairs{{key, AnalyticsValue(int64_t{count})}});
}

void AdsWatchCountAppMetricaAnalyticsController::SendEventAdRevenuePaid(
    const AdRevenueData& revenue) {
    if (!isAdsRevenueMessage) return;
    if (IAnalyticsService* service = AnalyticsService())
        service->SendAdRevenue(providerType, adsRevenueMessage, revenue);
}

void AdsWatchCountAppMetricaAnalyticsController::SendEventAttributionChanged(
    const std::string& network, const std::string& campaign, const std::string& creative) {
    if (IAnalyticsService* service = AnalyticsService())
        service->SendEvent(providerType, attributionMessage,
                           AnalyticsPairs{{attributionNetworkKey, network},
                                          {attributionCampaignKey, campaign},
                                          {attributionCreativeKey, creative}});
}

}  // namespace Brawnex::Services::Analytics
