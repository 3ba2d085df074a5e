/*
 * Checks how AnalyticsService passes a call to its providers by bit mask, and how it registers and
 * hands out controllers. Recording providers append to one shared trace, so a test sees who was
 * reached, through which overload and in what order. Construct comes before the sends, because it
 * brings in the provider table and the controllers. The AppMetrica test uses the real provider on
 * a desktop SDK with a recording sink instead, and so follows an event down to the SDK calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticsService.h"
#include "analytics/controllers/AnalyticsController.h"
#include "analytics/providers/AppmetricaAnalyticsProvider.h"
#include "analytics/sdk/DesktopAnalyticsSdks.h"
#include "engine/log/Debug.h"
#include "tests/support/analytics/RecordingSdkCallSink.h"

namespace Brawnex::Services::Analytics {
namespace {

using T = AnalyticsProviderType;

/// Writes "<name>:<form> <event>" for every call it receives.
class RecordingProvider final : public IAnalyticsProvider {
public:
    RecordingProvider(std::string name, std::vector<std::string>& trace)
        : name_(std::move(name)), trace_(trace) {}
    void SendEvent(const std::string& e) override { Add("name", e); }
    void SendEvent(const std::string& e, const std::string& v) override { Add("value", e + "=" + v); }
    // For maps and pairs only the event name is written, so the trace tells which overload ran but
    // not what it carried.
    void SendEvent(const std::string& e, const AnalyticsValues&) override { Add("map", e); }
    void SendEvent(const std::string& e, const AnalyticsPairs&) override { Add("pairs", e); }
    void SendAdRevenue(const std::string& e, AdRevenueData) override { Add("ad", e); }
    void SendRevenue(const std::string& e, RevenueData, const AnalyticsValues&) override {
        Add("revenue", e);
    }

private:
    void Add(const char* form, const std::string& text) {
        trace_.push_back(name_ + ":" + form + " " + text);
    }
    std::string name_;
    // Not owned: the vector must outlive the provider. Sharing one between providers is what makes
    // their relative order visible.
    std::vector<std::string>& trace_;
};

// The two controllers differ in nothing but their type, which is what the lookup has to go by.
class FirstController final : public AnalyticsController {
public:
    void Initialize() override {}
};
class SecondController final : public AnalyticsController {
public:
    void Initialize() override {}
};

TEST(AnalyticsDispatch, AMaskReachesTheKeysWhoseBitsItHoldsInTableOrder) {
    struct Case {
        int key;
        int mask;
        bool reached;
    };
    // Single flags, a combined key (5 = AppMetrica | Tenjin) and None.
    const Case cases[] = {
        {1, 0, false}, {2, 0, false}, {0, 0, true},    // mask 0 reaches only None
        {1, 3, true},  {2, 3, true},  {4, 3, false},   // 3: AppMetrica and AppsFlyer
        {5, 7, true},  {5, 1, false}, {5, 5, true},    // a combined key needs all its bits
        {64, 127, true}, {1, 127, true}, {32, 127, true},
    };
    for (const Case& c : cases) {
        // A key matches when the mask holds all its bits: 5 & 7 is 5, so mask 7 reaches key 5,
        // while 5 & 1 is 1 and mask 1 does not.
        EXPECT_EQ(AnalyticsService::Matches(static_cast<T>(c.key), static_cast<T>(c.mask)),
                  c.reached)
            << "key " << c.key << " mask " << c.mask;
    }

    std::vector<std::string> trace;
    RecordingProvider metrica("AppMetrica", trace), flyer("AppsFlyer", trace),
        tenjin("Tenjin", trace), both("AppMetrica+Tenjin", trace);
    AnalyticsService service;
    // The order of this table is the order of the calls, so the combined key 1 | 4 = 5, placed
    // last, is also last in the trace.
    service.Construct({{T::AppMetrica, &metrica},
                       {T::AppsFlyer, &flyer},
                       {T::Tenjin, &tenjin},
                       {T::AppMetrica | T::Tenjin, &both}},
                      {});
    // Mask 3 lacks bit 4, so both Tenjin and the combined key are passed over; mask 7 below adds
    // that bit and reaches all four.
    service.SendEvent(static_cast<T>(3), "three");
    service.SendEvent(static_cast<T>(7), "seven", std::string("v"));
    service.SendEvent(T::AppMetrica, "one", AnalyticsPairs{{"k", int64_t{1}}});
    // No key in the table is 0, so this leaves no line: the expected trace goes straight from
    // "pairs one" to "map all".
    service.SendEvent(T::None, "zero");
    service.SendEvent(static_cast<T>(127), "all", AnalyticsValues{});
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "AppMetrica:name three", "AppsFlyer:name three",
                         "AppMetrica:value seven=v", "AppsFlyer:value seven=v",
                         "Tenjin:value seven=v", "AppMetrica+Tenjin:value seven=v",
                         "AppMetrica:pairs one",
                         "AppMetrica:map all", "AppsFlyer:map all", "Tenjin:map all",
                         "AppMetrica+Tenjin:map all"}));
}

TEST(AnalyticsDispatch, ConcatJoinsTheNameAndValueWithAnUnderscore) {
    std::vector<std::string> trace;
    RecordingProvider metrica("AppMetrica", trace);
    AnalyticsService service;
    service.Construct({{T::AppMetrica, &metrica}}, {});
    service.SendEventConcat(T::AppMetrica, "shop", "gems");
    // Without a value the underscore goes too: "shop", not "shop_".
    service.SendEventConcat(T::AppMetrica, "shop", "");
    EXPECT_EQ(trace, (std::vector<std::string>{"AppMetrica:name shop_gems", "AppMetrica:name shop"}));
}

TEST(AnalyticsRegistry, ControllersAreFetchedByTheirConcreteTypeOnly) {
    engine::ScopedLogCapture log;
    FirstController first;
    SecondController second, duplicate;
    AnalyticsService service;
    // The second controller of a type is refused with an error and the one registered before it
    // stays, so `second` is still found below. The log capture has to be open already to count
    // that error.
    service.Construct({}, {&first, &second, &duplicate});
    EXPECT_EQ(first.AnalyticsService(), &service);
    EXPECT_EQ(service.GetAnalyticsController<FirstController>(), &first);
    EXPECT_EQ(service.GetAnalyticsController<FirstController>(), &first);
    EXPECT_EQ(service.GetAnalyticsController<SecondController>(), &second);
    EXPECT_EQ(log.sink().Count(engine::LogLevel::Error), 1u);  // the duplicate

    // The base class is no registered type, although the registered controllers derive from it:
    // the result is null, and a second error joins the duplicate's.
    EXPECT_EQ(service.GetAnalyticsController<AnalyticsController>(), nullptr);
    const auto errors = log.sink().Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 can match only at the start, so this is a prefix test; the type name
    // after it is checked loosely.
    EXPECT_EQ(errors[1].rfind("Unknown controller type ", 0), 0u) << errors[1];
    EXPECT_NE(errors[1].find("AnalyticsController"), std::string::npos);
}

TEST(AnalyticsAppMetrica, EventsReachTheClientAndFlushAtOnce) {
    auto sink = std::make_shared<test::RecordingSdkCallSink>();
    DesktopAppMetricaSdk sdk(sink);
    AppmetricaAnalyticsProvider provider;
    provider.Construct(sdk);
    AnalyticsService service;
    service.Construct({{T::AppMetrica, &provider}}, {});
    service.SendEvent(T::AppMetrica, "time_fight_1", std::string("played_10sec"));
    // An int64_t amount counts millionths: 1500000 arrives at the SDK as 1.5.
    service.SendAdRevenue(T::AppMetrica, "ad", AdRevenueData(int64_t{1500000}, "USD"));
    // The event makes two calls, its report and then the flush, and the ad revenue makes one.
    // ASSERT stops the test here if a call is missing, before the indexing below.
    ASSERT_EQ(sink->calls.size(), 3u);
    EXPECT_EQ(sink->calls[0].ToText(),
              "AppMetrica.ReportEvent message=\"time_fight_1\" parameters=\"{played_10sec: }\"");
    EXPECT_EQ(sink->calls[1].operation, "SendEventsBuffer");
    EXPECT_EQ(sink->calls[2].Argument("adRevenue"), "1.5");
    EXPECT_EQ(sink->calls[2].Argument("adType"), "5");
}

}  // namespace
}  // namespace Brawnex::Services::Analytics
