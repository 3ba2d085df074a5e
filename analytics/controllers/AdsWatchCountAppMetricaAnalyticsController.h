/*
 * Declares a controller whose settings name the provider, the events and the pair keys, and whose
 * record carries the counters between sessions. Fields exposes the settings to a visitor, while
 * the nested record has its own Fields for loading and saving. The send methods read both, so the
 * settings should be filled in before the first event.
 */
#pragma once
// Counts the interstitial (app-open included) and rewarded ads shown and
// reports the running count as the paired event "ads_success"; forwards every
// paid impression's revenue record and every attribution change. The
// ad-mediation provider and the Adjust adapter call it.

#include <memory>
#include <string>

#include "analytics/AdRevenueData.h"
#include "analytics/controllers/AnalyticsController.h"
#include "ads/contracts/AdType.h"

namespace Brawnex::Services::Analytics {

class AdsWatchCountAppMetricaAnalyticsController final : public AnalyticsController {
public:
    struct AdsAnalyticsSaveData {
        /// Kept in the record; this controller never changes them.
        int adsRewardSuccessCount = 0;
        int adsWatchedCount = 0;
        // Raised for interstitial and app-open ads alike.
        int adsInterstitialWatchedCount = 0;
        int adsRewardedWatchedCount = 0;

        // The visitor gets all four counters, including the two left unchanged here. The record is
        // written whole, so a counter missing from this list would not be carried over by a save.
        template <class V>
        void Fields(V& v) {
            v("adsRewardSuccessCount", adsRewardSuccessCount);
            v("adsWatchedCount", adsWatchedCount);
            v("adsInterstitialWatchedCount", adsInterstitialWatchedCount);
            v("adsRewardedWatchedCount", adsRewardedWatchedCount);
        }
    };

    AnalyticsProviderType providerType = AnalyticsProviderType::None;
    std::string adsSuccessMessage = "ads_success";
    // This and the next field are the keys of the count pairs, not event names; both counts go out
    // under adsSuccessMessage.
    std::string interstitialCountMessage;
    std::string rewardedCountMessage;
    // Gates the revenue report only; watch counts and attribution changes are sent whatever its
    // value.
    bool isAdsRevenueMessage = false;
    std::string adsRevenueMessage;
    std::string attributionMessage = "AdJust";
    std::string attributionNetworkKey = "Network";
    std::string attributionCampaignKey = "Campaign";
    std::string attributionCreativeKey = "Creative";

    void Initialize() override;

    void SendEventAdsWatchCount(Ads::AdType type);
    void SendEventAdRevenuePaid(const AdRevenueData& revenue);
    void SendEventAttributionChanged(const std::string& network, const std::string& campaign,
                                     const std::string& creative);

    // The reference points into the current record. Initialize swaps that record, so do not keep
    // the reference across it.
    const AdsAnalyticsSaveData& SaveData() const { return *saveData; }

    template <class V>
    void Fields(V& v) {
        AnalyticsController::Fields(v);
        v("providerType", providerType);
        v("adsSuccessMessage", adsSuccessMessage);
        v("interstitialCountMessage", interstitialCountMessage);
        v("rewardedCountMessage", rewardedCountMessage);
        v("isAdsRevenueMessage", isAdsRevenueMessage);
        v("adsRevenueMessage", adsRevenueMessage);
        v("attributionMessage", attributionMessage);
        v("attributionNetworkKey", attributionNetworkKey);
        v("attributionCampaignKey", attributionCampaignKey);
        v("attributionCreativeKey", attributionCreativeKey);
    }

private:
    // Starts as a zeroed record rather than null, so the counters and SaveData can dereference it
    // before Initialize has run.
    std::shared_ptr<AdsAnalyticsSaveData> saveData = std::make_shared<AdsAnalyticsSaveData>();
};

}  // namespace Brawnex::Services::Analytics
