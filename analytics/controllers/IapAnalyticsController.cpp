/*
 * Passes shop events and sales on to the analytics service for two providers. The AppMetrica half
 * puts its shop events under one shared name and tells them apart by value or pair, translating
 * product keys to pack names on the way. The GameAnalytics half gives each kind of pack its own
 * event name. Neither half keeps a record, so an event raised without a service is dropped.
 */
#include "analytics/controllers/IapAnalyticsController.h"

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Services::Analytics {

// ---- AppMetrica -------------------------------------------------------------------------------

void AppMetricaIapAnalyticsController::SendEventOpenIapShop() {
    // The switch covers only this event; purchases and revenue are sent regardless of it.
    if (!shouldSendOpenShopMessage) return;
    if (IAnalyticsService* service = AnalyticsService())
        service->SendEvent(ProviderType(), iapAnalyticsName, openIapShopEventNameKey);
}

void AppMetricaIapAnalyticsController::SendEventBuySpecialOffer() {
    if (IAnalyticsService* service = AnalyticsService())
        service->SendEvent(ProviderType(), iapAnalyticsName, buySpecialOfferEventNameKey);
}

// Shared path of the gems and tickets events: the caller picks the event key and the dictionary,
// and the product key is looked up there.
void AppMetricaIapAnalyticsController::SendPack(
    const std::string& eventKey,
    const Module::General::SerializableDictionary<std::string, std::string>& names,
    const std::string& iapKey) {
    // Tested before Get so that an unmapped product is logged with its key and the class to check,
    // and no event with a made-up name goes out.
    if (!names.ContainsKey(iapKey)) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Not found pack name for product <b>{0}</b>! Check {1}.", iapKey, FullClassName()));
        return;
    }
    // The pair holds the pack name, not the product key: a product mapped to "small" is sent as
    // the event key with "small".
    if (IAnalyticsService* service = AnalyticsService())
        service->SendEvent(ProviderType(), iapAnalyticsName,
                           AnalyticsPairs{{eventKey, names.Get(iapKey)}});
}

void AppMetricaIapAnalyticsController::SendEventBuyGems(const std::string& iapKey) {
    // Gems and tickets have separate dictionaries, so a product listed only under tickets is
    // logged as not found here.
    SendPack(buyGemsEventNameKey, buyGemsTypeNameKey, iapKey);
}

void AppMetricaIapAnalyticsController::SendEventBuyTickets(const std::string& iapKey) {
    SendPack(buyTicketsEventNameKey, buyTicketsTypeNameKey, iapKey);
}

void AppMetricaIapAnalyticsController::SendRevenue(const RevenueData& revenue) {
    // No extra values go with the sale, whereas the GameAnalytics methods below pass on the
    // caller's.
    if (IAnalyticsService* service = AnalyticsService())
        service->SendRevenue(ProviderType(), "", revenue, {});
}

// ---- GameAnalytics ----------------------------------------------------------------------------

void GameAnalyticsIapAnalyticsController::Send(const std::string& eventName,
                                               const RevenueData& revenue,
                                               const AnalyticsValues& values) {
    // The four public methods differ only in the event name they hand over. The provider is a
    // visited field here, while the AppMetrica class returns a fixed one.
    if (IAnalyticsService* service = AnalyticsService())
        service->SendRevenue(providerType, eventName, revenue, values);
}

void GameAnalyticsIapAnalyticsController::SendMessageTicketsPack(const RevenueData& revenue,
                                                                 const AnalyticsValues& values) {
    Send(ticketsPackEventName, revenue, values);
}

void GameAnalyticsIapAnalyticsController::SendMessageCrystalsPack(const RevenueData& revenue,
                                                                  const AnalyticsValues& values) {
    Send(crystalsPackEventName, revenue, values);
}

void GameAnalyticsIapAnalyticsController::SendMessageCoinsPack(const RevenueData& revenue,
                                                               const AnalyticsValues& values) {
    Send(coinsPackEventName, revenue, values);
}

void GameAnalyticsIapAnalyticsController::SendMessageOfferPack(const RevenueData& revenue,
                                                               const AnalyticsValues& values) {
    Send(offerEventName, revenue, values);
}

}  // namespace Brawnex::Services::Analytics
