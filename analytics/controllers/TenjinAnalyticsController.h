#pragma once
// The attribution controller: takes the conversion value the ads service
// reports after every ad shown (and a sale reports) and does nothing with it;
// its revenue reports have no callers yet.

#include <cstdint>
#include <string>

#include "analytics/ConversationType.h"
#include "analytics/RevenueData.h"
#include "analytics/controllers/AnalyticsController.h"

namespace Brawnex::Services::Analytics {

class TenjinAnalyticsController : public AnalyticsController {
public:
    class Settings {
    public:
        AnalyticsProviderType Provider() const { return provider; }
        bool IsAdsRevenueMessage() const { return isAdsRevenueMessage; }
        const std::string& AdsRevenueMessage() const { return adsRevenueMessage; }

        template <class V>
        void Fields(V& v) {
            v("Provider", provider);
            v("IsAdsRevenueMessage", isAdsRevenueMessage);
            v("AdsRevenueMessage", adsRevenueMessage);
        }

    private:
        AnalyticsProviderType provider = AnalyticsProviderType::None;
        bool isAdsRevenueMessage = false;
        std::string adsRevenueMessage;
    };

    Settings settings;

    void Initialize() override {}

    /// Accepted and dropped.
    void SendConversationValue(int conversationValue, ConversationType conversationType);
    /// A revenue event under an empty name, with no extra values.
    void SendRevenue(const RevenueData& revenue);
    /// When switched on, the revenue as text under AdsRevenueMessage.
    void SendEventAdRevenuePaid(double revenue);

    template <class V>
    void Fields(V& v) {
        AnalyticsController::Fields(v);
        v("settings", settings);
    }
};

}  // namespace Brawnex::Services::Analytics
