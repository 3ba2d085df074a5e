/*
 * Checks what the revenue controllers hand to the analytics service: provider mask, form of call,
 * event name and sale. A recording service writes a line of text for each call, so a whole
 * sequence is compared at once. SetupService has to come before the sends, as it gives a
 * controller the service to send to. Names come from public fields or are fixed in the controller,
 * while Adjust takes a token for the running platform, looked up in Initialize.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/controllers/AdjustIapAnalyticsController.h"
#include "analytics/controllers/IapAnalyticsController.h"
#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "tests/support/analytics/AnalyticsStubs.h"

namespace Brawnex::Services::Analytics {
namespace {

using T = AnalyticsProviderType;

/// Writes "<mask> <form> <name> ..." for the calls the controllers make.
class RecordingService final : public test::AnalyticsServiceStub {
public:
    void SendEvent(Mask m, const std::string& e, const std::string& v) override {
        // The mask leads as a plain number, so the expected text "1 value shop open" also pins
        // down which provider the controller addresses.
        trace.push_back(std::to_string(int(m)) + " value " + e + " " + v);
    }
    void SendEvent(Mask m, const std::string& e, const Pairs& pairs) override {
        std::string text = std::to_string(int(m)) + " pairs " + e;
        for (const auto& [k, v] : pairs) text += " " + k + "=" + std::get<std::string>(v);
        trace.push_back(text);
    }
    void SendAdRevenue(Mask m, const std::string& e, const AdRevenueData& r) override {
        // The currency is not written, so these tests check the amount alone.
        trace.push_back(std::to_string(int(m)) + " ad " + e + " " + r.AdRevenue().ToString());
    }
    void SendRevenue(Mask m, const std::string& e, const RevenueData& r,
                     const Values& values) override {
        // Only the number of extra values is written: one entry gives the final 1 in "64 revenue
        // ticketsPack pack 1", an empty map gives 0.
        trace.push_back(std::to_string(int(m)) + " revenue " + e + " " + r.ProductID() + " " +
                        std::to_string(values.size()));
    }
    std::vector<std::string> trace;
};

// Sets the product ID alone; it is the one field of the sale that the recording service writes.
RevenueData Sale() {
    RevenueData r;
    r.SetProductID("pack");
    return r;
}

TEST(RevenueControllers, AdjustUsesTheRunningPlatformsTokenAndSendsNothingWithoutOne) {
    RecordingService service;
    AdjustIapAnalyticsController adjust;
    adjust.SetupService(service);
    // This needs a host whose platform name is not "Android". On such a host Initialize finds no
    // token, logs that at Info level and goes on.
    adjust.tokens.Set("Android", "android_token");
    {
        engine::ScopedLogCapture capture;
        adjust.Initialize();
        EXPECT_EQ(capture.sink().Texts(engine::LogLevel::Info),
                  std::vector<std::string>{"Adjust hasn't token for working with " +
                                           engine::Application::platform() + " platform"});
    }
    // Without a token both sends are dropped; nothing goes out under a blank name.
    adjust.SendAdRevenue(AdRevenueData(0.5, "USD"));
    adjust.SendRevenue(Sale());
    EXPECT_TRUE(service.trace.empty());

    adjust.tokens.Set(engine::Application::platform(), "desk_token");
    // The table has changed since the first Initialize, so it runs again to pick up the token. The
    // token then takes the place of the event name in both calls.
    adjust.Initialize();
    adjust.SendAdRevenue(AdRevenueData(0.5, "USD"));
    adjust.SendRevenue(Sale());
    EXPECT_EQ(service.trace, (std::vector<std::string>{"32 ad desk_token 0.5",
                                                       "32 revenue desk_token pack 0"}));
}

TEST(RevenueControllers, SaleRevenueReachesAppMetricaAndGameAnalyticsUnderTheirNames) {
    RecordingService service;
    AppMetricaIapAnalyticsController appMetrica;
    GameAnalyticsIapAnalyticsController gameAnalytics;
    appMetrica.SetupService(service);
    gameAnalytics.SetupService(service);
    appMetrica.buyGemsEventNameKey = "buy_gems";
    // Maps a product key to the pack name that is reported: buying "gems_small" sends the pair
    // "buy_gems=small".
    appMetrica.buyGemsTypeNameKey.Set("gems_small", "small");
    appMetrica.openIapShopEventNameKey = "open";
    appMetrica.buySpecialOfferEventNameKey = "offer";

    appMetrica.SendRevenue(Sale());
    appMetrica.SendEventOpenIapShop();  // switched off
    // The flag is off by default, so of the two calls around this line only the second shows up in
    // the trace.
    appMetrica.shouldSendOpenShopMessage = true;
    appMetrica.SendEventOpenIapShop();
    appMetrica.SendEventBuySpecialOffer();
    appMetrica.SendEventBuyGems("gems_small");
    const AnalyticsValues extra{{"k", std::string("v")}};
    // The four pack methods pass on the sale and the extra values alike and differ in their event
    // name.
    gameAnalytics.SendMessageTicketsPack(Sale(), extra);
    gameAnalytics.SendMessageCrystalsPack(Sale(), extra);
    gameAnalytics.SendMessageCoinsPack(Sale(), {});
    gameAnalytics.SendMessageOfferPack(Sale(), {});
    EXPECT_EQ(service.trace, (std::vector<std::string>{
                                 "1 revenue  pack 0", "1 value shop open", "1 value shop offer",
                                 "1 pairs shop buy_gems=small", "64 revenue ticketsPack pack 1",
                                 "64 revenue crystalsPack pack 1", "64 revenue coinPack pack 0",
                                 "64 revenue offer pack 0"}));

    // A product key without a pack name is logged and skipped.
    engine::ScopedLogCapture capture;
    // No ticket pack names were filled in, so the lookup fails. The trace must stay at the eight
    // lines compared above.
    appMetrica.SendEventBuyTickets("unknown");
    EXPECT_EQ(capture.sink().Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(service.trace.size(), 8u);
}

}  // namespace
}  // namespace Brawnex::Services::Analytics
