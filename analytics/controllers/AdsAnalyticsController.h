#pragma once
// The ad milestones for attribution: rewards earned and ads watched are
// counted (saved after each change) and, at the listed counts, reported as
// "af_ads_success_rv_{0}" and "af_ads_wathed_{0}_times"; the paid revenue of
// each impression is sent as a valued event. Each message has its own switch.
// The ad-mediation provider calls it.

#include <memory>
#include <string>
#include <vector>

#include "analytics/controllers/AnalyticsController.h"

namespace Brawnex::Services::Analytics {

class AdsAnalyticsController final : public AnalyticsController {
public:
    struct AdsAnalyticsSaveData {
        int adsRewardSuccessCount = 0;
        int adsWatchedCount = 0;

        template <class V>
        void Fields(V& v) {
            v("adsRewardSuccessCount", adsRewardSuccessCount);
            v("adsWatchedCount", adsWatchedCount);
        }
    };

    AnalyticsProviderType providerType = AnalyticsProviderType::None;
    bool isAdsSuccessMessage = false;
    std::string adsSuccessMessage = "af_ads_success";
    std::string adsRewardSuccessMessage = "af_ads_success_rv";
    bool isAdsRewardSuccessCountMessage = false;
    std::string adsRewardSuccessCountMessage = "af_ads_success_rv_{0}";
    std::vector<int> adsRewardSuccessCounts{2, 3, 4, 5, 6, 7, 8, 9, 10};
    bool isAdsWatchedTimesMessage = false;
    std::string adsWatchedTimesMessage = "af_ads_wathed_{0}_times";
    std::vector<int> adsWatchedTimesCounts{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 17, 20, 25};
    bool isAdsRevenueMessage = false;
    std::string adsRevenueMessage;

    void Initialize() override;

    void SendEventAdsSuccess();
    void SendEventAdsRewardSuccess();
    void SendEventAdsWatched();
    void SendEventAdRevenuePaid(double revenue);

    const AdsAnalyticsSaveData& SaveData() const { return *saveData; }

    template <class V>
    void Fields(V& v) {
        AnalyticsController::Fields(v);
        v("providerType", providerType);
        v("isAdsSuccessMessage", isAdsSuccessMessage);
        v("adsSuccessMessage", adsSuccessMessage);
        v("adsRewardSuccessMessage", adsRewardSuccessMessage);
        v("isAdsRewardSuccessCountMessage", isAdsRewardSuccessCountMessage);
        v("adsRewardSuccessCountMessage", adsRewardSuccessCountMessage);
        v("adsRewardSuccessCounts", adsRewardSuccessCounts);
        v("isAdsWatchedTimesMessage", isAdsWatchedTimesMessage);
        v("adsWatchedTimesMessage", adsWatchedTimesMessage);
        v("adsWatchedTimesCounts", adsWatchedTimesCounts);
        v("isAdsRevenueMessage", isAdsRevenueMessage);
        v("adsRevenueMessage", adsRevenueMessage);
    }

private:
    std::shared_ptr<AdsAnalyticsSaveData> saveData = std::make_shared<AdsAnalyticsSaveData>();
};

}  // namespace Brawnex::Services::Analytics
