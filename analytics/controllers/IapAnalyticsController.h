#pragma once
// Sale revenue for AppMetrica and GameAnalytics: the shop-events base with its
// AppMetrica form, and the GameAnalytics controller that names each sale by
// the kind of pack sold.

#include <string>

#include "analytics/RevenueData.h"
#include "analytics/controllers/AnalyticsController.h"
#include "library/containers/SerializableDictionary.h"

namespace Brawnex::Services::Analytics {

/// The shop events and the sale revenue of one analytics service.
class IapAnalyticsController : public AnalyticsController {
public:
    std::string iapAnalyticsName = "shop";
    bool shouldSendOpenShopMessage = false;
    std::string openIapShopEventNameKey;
    std::string buySpecialOfferEventNameKey;
    std::string buyGemsEventNameKey;
    /// Product key to pack name.
    Module::General::SerializableDictionary<std::string, std::string> buyGemsTypeNameKey;
    std::string buyTicketsEventNameKey;
    Module::General::SerializableDictionary<std::string, std::string> buyTicketsTypeNameKey;

    virtual AnalyticsProviderType ProviderType() const = 0;
    virtual void SendEventOpenIapShop() = 0;
    virtual void SendEventBuySpecialOffer() = 0;
    virtual void SendEventBuyGems(const std::string& iapKey) = 0;
    virtual void SendEventBuyTickets(const std::string& iapKey) = 0;
    virtual void SendRevenue(const RevenueData& revenue) = 0;

    template <class V>
    void Fields(V& v) {
        AnalyticsController::Fields(v);
        v("iapAnalyticsName", iapAnalyticsName);
        v("shouldSendOpenShopMessage", shouldSendOpenShopMessage);
        v("openIapShopEventNameKey", openIapShopEventNameKey);
        v("buySpecialOfferEventNameKey", buySpecialOfferEventNameKey);
        v("buyGemsEventNameKey", buyGemsEventNameKey);
        v("buyGemsTypeNameKey", buyGemsTypeNameKey);
        v("buyTicketsEventNameKey", buyTicketsEventNameKey);
        v("buyTicketsTypeNameKey", buyTicketsTypeNameKey);
    }
};

/// Sale revenue and the shop events for AppMetrica.
class AppMetricaIapAnalyticsController final : public IapAnalyticsController {
public:
    void Initialize() override {}

    AnalyticsProviderType ProviderType() const override { return AnalyticsProviderType::AppMetrica; }
    void SendEventOpenIapShop() override;
    void SendEventBuySpecialOffer() override;
    /// A product key without a pack name is logged and skipped.
    void SendEventBuyGems(const std::string& iapKey) override;
    void SendEventBuyTickets(const std::string& iapKey) override;
    void SendRevenue(const RevenueData& revenue) override;

private:
    void SendPack(const std::string& eventKey,
                  const Module::General::SerializableDictionary<std::string, std::string>& names,
                  const std::string& iapKey);
};

/// Sale revenue for GameAnalytics under the kind of pack sold.
class GameAnalyticsIapAnalyticsController final : public AnalyticsController {
public:
    std::string ticketsPackEventName = "ticketsPack";
    std::string crystalsPackEventName = "crystalsPack";
    std::string coinsPackEventName = "coinPack";
    std::string offerEventName = "offer";
    AnalyticsProviderType providerType = AnalyticsProviderType::GameAnalytics;

    void Initialize() override {}

    void SendMessageTicketsPack(const RevenueData& revenue, const AnalyticsValues& values);
    void SendMessageCrystalsPack(const RevenueData& revenue, const AnalyticsValues& values);
    void SendMessageCoinsPack(const RevenueData& revenue, const AnalyticsValues& values);
    void SendMessageOfferPack(const RevenueData& revenue, const AnalyticsValues& values);

    template <class V>
    void Fields(V& v) {
        AnalyticsController::Fields(v);
        v("ticketsPackEventName", ticketsPackEventName);
        v("crystalsPackEventName", crystalsPackEventName);
        v("coinsPackEventName", coinsPackEventName);
        v("offerEventName", offerEventName);
        v("providerType", providerType);
    }

private:
    void Send(const std::string& eventName, const RevenueData& revenue,
              const AnalyticsValues& values);
};

}  // namespace Brawnex::Services::Analytics
