/*
 * Checks what seven analytics adapters do with the six kinds of call: which client call each
 * makes, or which error it logs instead. Most tests wire adapters to desktop clients that write to
 * one shared recorder, make the calls, then compare the recorded text and the captured log. Adjust
 * and Firebase also get hand-written clients, so that a test can fire callbacks itself or finish a
 * check on another thread. Throughout, an adapter is given its client first, then its settings,
 * and is then started; Firebase additionally needs Update calls to take over its dependency check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <chrono>
#include <thread>
#include <vector>

#include "analytics/AnalyticsService.h"
#include "analytics/controllers/AdsWatchCountAppMetricaAnalyticsController.h"
#include "analytics/providers/AdjustAnalyticsProvider.h"
#include "analytics/providers/AppmetricaAnalyticsProvider.h"
#include "analytics/providers/AppsFlyerAnalyticsProvider.h"
#include "analytics/providers/ByteBrewAnalyticsProvider.h"
#include "analytics/providers/FirebaseProvider.h"
#include "analytics/providers/GameAnalyticsAnalyticsProvider.h"
#include "analytics/providers/TenjinAnalyticsProvider.h"
#include "analytics/sdk/DesktopAnalyticsSdks.h"
#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/analytics/RecordingSdkCallSink.h"

namespace Brawnex::Services::Analytics {
namespace {

// The Adjust start test searches all captured log lines for this text, so it has to be distinctive
// enough not to turn up in a message by chance.
constexpr const char* kAppToken = "apptoken0123456789";

/// The seven adapters over the desktop clients, all writing to one recorder.
struct Adapters {
    // Declared first because members are initialised in declaration order and the six clients
    // below take this pointer in their initialisers. ByteBrew has no client here.
    std::shared_ptr<test::RecordingSdkCallSink> sink = std::make_shared<test::RecordingSdkCallSink>();
    DesktopAppMetricaSdk appMetricaSdk{sink};
    DesktopAppsFlyerSdk appsFlyerSdk{sink};
    DesktopTenjinSdk tenjinSdk{sink};
    DesktopFirebaseSdk firebaseSdk{sink};
    DesktopAdjustSdk adjustSdk{sink};
    DesktopGameAnalyticsSdk gameAnalyticsSdk{sink};
    AnalyticsService service;

    AppmetricaAnalyticsProvider appMetrica;
    AppsFlyerAnalyticsProvider appsFlyer;
    TenjinAnalyticsProvider tenjin;
    ByteBrewAnalyticsProvider byteBrew;
    FirebaseProvider firebase;
    AdjustAnalyticsProvider adjust;
    GameAnalyticsAnalyticsProvider gameAnalytics;

    // Leaves the adapters wired and started with an empty recorder. Clients and the Adjust token
    // have to be set before the InitializeOnStart loop; passing false leaves Adjust without a
    // token and therefore uninitialised.
    explicit Adapters(bool adjustToken = true) {
        appMetrica.Construct(appMetricaSdk);
        appsFlyer.Construct(appsFlyerSdk);
        tenjin.Construct(tenjinSdk);
        firebase.Construct(firebaseSdk);
        adjust.Construct(adjustSdk, service);
        if (adjustToken) adjust.appTokens.Set(engine::Application::platform(), kAppToken);
        gameAnalytics.Construct(gameAnalyticsSdk);
        for (AnalyticsProvider* p : All()) p->InitializeOnStart();
        // Gives Firebase one frame in which to take over the result of a finished dependency
        // check.
        firebase.Update();
        // Drops the calls made during start-up, so that a test counts just its own.
        sink->calls.clear();
    }

    // The order is that of the rows in the expected table and of its names array; a change here
    // has to be made in both.
    std::vector<AnalyticsProvider*> All() {
        return {&appMetrica, &appsFlyer, &tenjin, &byteBrew, &firebase, &adjust, &gameAnalytics};
    }
};

// The ad unit name, placement id, precision and payload stay unset, which is why the AppMetrica
// row expects them as empty values.
AdRevenueData SampleAdRevenue() {
    AdRevenueData r(1.25, "USD");
    r.SetAdType(AdRevenueData::AdTypeEnum::Banner);
    r.SetAdNetwork("Applovin");
    r.SetAdUnitId("unit");
    r.SetAdPlacementName("place");
    return r;
}

RevenueData SampleSale() {
    RevenueData r;
    // Clients receive this price in different forms: AppMetrica, Tenjin and Adjust get 4.99, while
    // GameAnalytics gets the whole number of cents, 499.
    r.SetPrice(4.99);
    r.SetCurrency("USD");
    r.SetQuantity(1);
    r.SetProductID("gems_1");
    r.SetTransactionID("t1");
    r.SetData("receipt-data");
    r.SetSignature("receipt-signature");
    return r;
}

using Form = std::function<void(IAnalyticsProvider&)>;
// The order is that of the columns in the expected table. A further form needs a new column in
// each row and a larger bound in the table test's inner loop.
const Form kForms[6] = {
    [](IAnalyticsProvider& p) { p.SendEvent("ev"); },
    [](IAnalyticsProvider& p) { p.SendEvent("ev", std::string("val")); },
    [](IAnalyticsProvider& p) { p.SendEvent("ev", AnalyticsValues{{"n", int64_t{3}}}); },
    [](IAnalyticsProvider& p) { p.SendEvent("ev", AnalyticsPairs{{"n", int64_t{3}}}); },
    [](IAnalyticsProvider& p) { p.SendAdRevenue("ev", SampleAdRevenue()); },
    [](IAnalyticsProvider& p) { p.SendRevenue("ev", SampleSale(), {{"k", std::string("v")}}); },
};

/// What one call left: the client calls joined by " | ", or "error: <text>",
/// or "" when nothing happened.
std::string Outcome(const test::RecordingSdkCallSink& sink, const engine::CaptureSink& log) {
    // Errors take precedence: once one is logged, client calls made by the same form are left out
    // of the result. The "(+more)" suffix makes a cell with two errors differ from its expected
    // single message.
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    if (!errors.empty()) return "error: " + errors.front() + (errors.size() > 1 ? " (+more)" : "");
    std::string out;
    for (const SdkCall& call : sink.calls) out += (out.empty() ? "" : " | ") + call.ToText();
    return out;
}

// Each cell pairs one adapter with one form. A plain string value is treated differently by each
// client: AppMetrica and AppsFlyer turn it into a key with an empty value, "{val: }", Tenjin
// passes it on as the event value, and Adjust refuses it. Empty cells mean that the call leaves
// neither an error nor a client call. The recorded Adjust text shows no event token, so tokens are
// checked in the Adjust start test.
TEST(AnalyticsProviders, EveryAdapterMapsTheSixFormsToItsClientOrItsFixedError) {
    const std::string flush = " | AppMetrica.SendEventsBuffer";
    const std::string byteBrew = "error: ByteBrew now is not supported!";
    const std::string tenjin = "error: Tenjin now is not supported!";
    const std::string adjust = "error: Event is not supported for AdjustAnalyticsProvider";
    const std::string revenue = "error: Revenue is not supported for ";
    // Rows: adapter; columns: name, value, map, pairs, ad revenue, sale revenue.
    const std::vector<std::vector<std::string>> expected = {
        {"AppMetrica.ReportEvent message=\"ev\" parameters=\"{}\"" + flush,
         "AppMetrica.ReportEvent message=\"ev\" parameters=\"{val: }\"" + flush,
         "AppMetrica.ReportEvent message=\"ev\" parameters=\"{n: 3}\"" + flush,
         "AppMetrica.ReportEvent message=\"ev\" parameters=\"{n: 3}\"" + flush,
         "AppMetrica.ReportAdRevenue adRevenue=\"1.25\" currency=\"USD\" adType=\"1\" "
         "adNetwork=\"Applovin\" adUnitId=\"unit\" adUnitName=\"\" adPlacementId=\"\" "
         "adPlacementName=\"place\" precision=\"\" payload=\"{}\"",
         "AppMetrica.ReportRevenue price=\"4.99\" currency=\"USD\" productID=\"gems_1\" "
         "quantity=\"1\" transactionID=\"t1\""},
        {"AppsFlyer.sendEvent eventName=\"ev\" eventValues=\"{}\"",
         "AppsFlyer.sendEvent eventName=\"ev\" eventValues=\"{val: }\"",
         "AppsFlyer.sendEvent eventName=\"ev\" eventValues=\"{n: 3}\"",
         "AppsFlyer.sendEvent eventName=\"ev\" eventValues=\"{n: 3}\"",
         revenue + "AppsFlyerAnalyticsProvider", revenue + "AppsFlyerAnalyticsProvider"},
        {"Tenjin.SendEvent eventName=\"ev\"", "Tenjin.SendEvent eventName=\"ev\" eventValue=\"val\"",
         tenjin, tenjin, "Tenjin.SendEvent eventName=\"ev\" eventValue=\"1.25\"",
         "Tenjin.Transaction productId=\"gems_1\" currencyCode=\"USD\" quantity=\"1\" "
         "unitPrice=\"4.99\" transactionId=\"t1\""},
        {byteBrew, byteBrew, byteBrew, byteBrew, revenue + "ByteBrewAnalyticsProvider",
         revenue + "ByteBrewAnalyticsProvider"},
        {"", "", "", "", revenue + "FirebaseProvider", revenue + "FirebaseProvider"},
        {"Adjust.trackEvent", adjust, adjust, adjust,
         "Adjust.trackAdRevenue source=\"applovin_max_sdk\" revenue=\"1.25\" currency=\"USD\" "
         "adImpressionsCount=\"1\" adRevenueNetwork=\"Applovin\" adRevenueUnit=\"unit\" "
         "adRevenuePlacement=\"place\"",
         "Adjust.trackEvent revenue=\"4.99\" currency=\"USD\" transactionId=\"t1\""},
        {"", "", "", "", "",
         "GameAnalytics.NewBusinessEventGooglePlay currency=\"USD\" amount=\"499\" itemType=\"ev\" "
         "itemId=\"gems_1\" cartType=\"shop\" customFields=\"{k: v}\""},
    };
    // Used in failure messages, to say which row broke.
    const char* names[] = {"AppMetrica", "AppsFlyer", "Tenjin", "ByteBrew",
                           "Firebase",   "Adjust",    "GameAnalytics"};

    Adapters adapters;
    std::vector<AnalyticsProvider*> all = adapters.All();
    for (size_t a = 0; a < all.size(); ++a) {
        for (size_t f = 0; f < 6; ++f) {
            // Both the log capture and the recorder start afresh for each cell. An error left over
            // from an earlier form would otherwise be reported in place of this one's calls.
            engine::ScopedLogCapture capture;
            adapters.sink->calls.clear();
            kForms[f](*all[a]);
            EXPECT_EQ(Outcome(*adapters.sink, capture.sink()), expected[a][f])
                << names[a] << " form " << f;
        }
    }
}

TEST(AnalyticsProviders, AByteBrewMaskLogsOnceForEachEventCall) {
    Adapters adapters;
    // Just the two adapters named in the mask are registered, so all recorded calls come from
    // AppMetrica and the errors from ByteBrew.
    adapters.service.Construct({{AnalyticsProviderType::ByteBrew, &adapters.byteBrew},
                                {AnalyticsProviderType::AppMetrica, &adapters.appMetrica}},
                               {});
    engine::ScopedLogCapture capture;
    const auto mask = AnalyticsProviderType::ByteBrew | AnalyticsProviderType::AppMetrica;
    adapters.service.SendEvent(mask, "a");
    adapters.service.SendEvent(mask, "b", std::string("v"));
    EXPECT_EQ(capture.sink().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"ByteBrew now is not supported!",
                                        "ByteBrew now is not supported!"}));
    // Two events times two calls, ReportEvent and SendEventsBuffer, make four. The unsupported
    // adapter in the mask does not stop the other one from being served.
    EXPECT_EQ(adapters.sink->calls.size(), 4u);  // AppMetrica still reports and flushes both
}

TEST(AnalyticsProviders, AGameAnalyticsSaleWhosePriceHasNoWholeCentsIsLoggedAndDropped) {
    Adapters adapters;
    // The price is sent as whole cents. NaN has no such number, and 1e12 would be 1e14 cents,
    // which fits in 64 bits but not in 32, so testing for NaN alone is not enough. The negative
    // price covers the lower bound.
    for (double price : {std::nan(""), 1e12, -1e12}) {
        // A new capture for each price makes the expected count of one apply to that price alone.
        engine::ScopedLogCapture capture;
        RevenueData sale = SampleSale();
        sale.SetPrice(price);
        adapters.gameAnalytics.SendRevenue("ev", sale, {});
        EXPECT_EQ(capture.sink().Count(engine::LogLevel::Error), 1u) << price;
    }
    EXPECT_TRUE(adapters.sink->calls.empty());
}

/// An Adjust client that keeps what the adapter hands it.
class FakeAdjustSdk final : public IAdjustSdk {
public:
    // Keeps both callbacks without calling them, so the test decides when a client log line or an
    // attribution change arrives.
    void start(const AdjustConfig& c, std::function<void(const AdjustAttribution&)> attribution,
               std::function<void(const std::string&)> log) override {
        config = c;
        attributionChanged = std::move(attribution);
        logDelegate = std::move(log);
    }
    void trackEvent(const AdjustEvent& event) override { events.push_back(event); }
    void trackAdRevenue(const AdjustAdRevenue& revenue) override { adRevenues.push_back(revenue); }

    AdjustConfig config;
    std::function<void(const AdjustAttribution&)> attributionChanged;
    std::function<void(const std::string&)> logDelegate;
    std::vector<AdjustEvent> events;
    std::vector<AdjustAdRevenue> adRevenues;
};

// Starts the adapter on the fake client, then checks in turn the configuration, the start message,
// the three supported forms and the attribution callback. The service, its controller and
// AppMetrica are set up first because the attribution change travels through them to the recorder.
TEST(AnalyticsAdjust, StartsInProductionWithTheTokenAndNeverLogsIt) {
    engine::ScopedLogCapture capture;
    FakeAdjustSdk sdk;
    AnalyticsService service;
    AdsWatchCountAppMetricaAnalyticsController counts;
    // Chooses the provider that the controller reports to; it has to match the one registered with
    // the service below.
    counts.providerType = AnalyticsProviderType::AppMetrica;
    auto sink = std::make_shared<test::RecordingSdkCallSink>();
    DesktopAppMetricaSdk appMetricaSdk(sink);
    AppmetricaAnalyticsProvider appMetrica;
    // This adapter is wired but not started, so no start-up call precedes the two that the
    // attribution change leaves in the recorder.
    appMetrica.Construct(appMetricaSdk);
    service.Construct({{AnalyticsProviderType::AppMetrica, &appMetrica}}, {&counts});

    AdjustAnalyticsProvider adjust;
    adjust.Construct(sdk, service);
    adjust.appTokens.Set(engine::Application::platform(), kAppToken);
    // Set before the start, which copies it into the client's configuration along with the token.
    adjust.allowSuppressLogLevel = true;
    adjust.InitializeOnStart();

    ASSERT_TRUE(adjust.IsInitialized());
    EXPECT_EQ(sdk.config.appToken, kAppToken);
    EXPECT_EQ(sdk.config.environment, AdjustEnvironment::Production);
    EXPECT_EQ(sdk.config.logLevel, AdjustLogLevel::Suppress);
    EXPECT_TRUE(sdk.config.allowSuppressLogLevel);
    // The whole list is compared, so the start message has to be the sole error-level line so far,
    // and it names the settings without the token.
    EXPECT_EQ(capture.sink().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Adjust start with parameters:\nlogLevel = Suppress,\n"
                                       "adjustEnvironment = Production,\n"
                                       "allowSuppressLogLevel = True"});
    sdk.logDelegate("hello");
    EXPECT_TRUE(capture.sink().Contains(engine::LogLevel::Info, "Adjust config: hello"));

    // The event token is the name; ad revenue's source is fixed whatever the network.
    adjust.SendEvent("tok_name");
    AdRevenueData ad = SampleAdRevenue();
    ad.SetAdNetwork("SomeOtherNetwork");
    adjust.SendAdRevenue("unused", ad);
    adjust.SendRevenue("tok_sale", SampleSale(), {});
    ASSERT_EQ(sdk.events.size(), 2u);
    EXPECT_EQ(sdk.events[0].eventToken, "tok_name");
    // A plain event leaves the optional revenue empty instead of setting it to zero, which keeps
    // it distinct from a sale.
    EXPECT_FALSE(sdk.events[0].revenue.has_value());
    EXPECT_EQ(sdk.events[1].eventToken, "tok_sale");
    EXPECT_DOUBLE_EQ(*sdk.events[1].revenue, 4.99);
    ASSERT_EQ(sdk.adRevenues.size(), 1u);
    EXPECT_EQ(sdk.adRevenues[0].source, "applovin_max_sdk");
    EXPECT_EQ(sdk.adRevenues[0].adRevenueNetwork, "SomeOtherNetwork");

    // An attribution change reaches the ad counters' controller as the paired "AdJust".
    sdk.attributionChanged({"net", "camp", "cre"});
    // One report and the flush that follows it.
    ASSERT_EQ(sink->calls.size(), 2u);
    EXPECT_EQ(sink->calls[0].Argument("message"), "AdJust");
    // The braces above give network, campaign, creative; the parameters are printed with their
    // names in alphabetical order.
    EXPECT_EQ(sink->calls[0].Argument("parameters"), "{Campaign: camp, Creative: cre, Network: net}");

    // Comes last, so that it covers the lines logged by the start, the client's log callback, the
    // events and the attribution change, at all captured levels.
    for (const auto& line : capture.sink().Lines())
        EXPECT_EQ(line.text.find(kAppToken), std::string::npos) << line.text;
}

TEST(AnalyticsAdjust, WithoutATokenEveryCallIsDroppedAsNotInitialized) {
    // Opened before the adapters are built, because the message about the missing token is logged
    // inside their constructor.
    engine::ScopedLogCapture capture;
    Adapters adapters(/*adjustToken=*/false);
    EXPECT_FALSE(adapters.adjust.IsInitialized());
    EXPECT_TRUE(capture.sink().Contains(engine::LogLevel::Info,
                                        "Adjust hasn't token for working with " +
                                            engine::Application::platform() + " platform"));
    // A missing token is reported as information, not as an error. The log is then cleared so that
    // the comparison below sees the six forms alone.
    EXPECT_TRUE(capture.sink().Texts(engine::LogLevel::Error).empty());
    capture.sink().Clear();
    for (const Form& form : kForms) form(adapters.adjust);
    const std::string no = "Adjust provider not initialized!";
    const std::string unsupported = "Event is not supported for AdjustAnalyticsProvider";
    // Forms two to four are refused as unsupported even without a token, so that answer does not
    // depend on initialisation. The other three would be sent if the adapter had started.
    EXPECT_EQ(capture.sink().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{no, unsupported, unsupported, unsupported, no, no}));
    EXPECT_TRUE(adapters.sink->calls.empty());
}

TEST(AnalyticsTenjin, ReconnectsOnEveryFocusButMakesItsInstanceOnce) {
    auto sink = std::make_shared<test::RecordingSdkCallSink>();
    DesktopTenjinSdk sdk(sink);
    TenjinAnalyticsProvider tenjin;
    tenjin.Construct(sdk);
    // A key made of blanks counts as missing, so ApiKey falls back to ANDROID_KEY.
    tenjin.settings.ApiKeyAndroid = "  \t";
    tenjin.ANDROID_KEY = "FALLBACKKEY0123456789ABCDEFGHIJK";
    tenjin.InitializeOnStart();
    tenjin.OnApplicationFocus(false);
    tenjin.OnApplicationFocus(true);
    tenjin.OnApplicationFocus(true);

    std::vector<std::string> ops;
    for (const SdkCall& call : sink->calls) ops.push_back(call.operation);
    // The start and the two gains of focus give three Connect calls; losing focus adds none. The
    // instance and its setup calls appear once, ahead of the first Connect.
    EXPECT_EQ(ops, (std::vector<std::string>{"GetInstance", "SetAppStoreType", "OptInParams",
                                             "Connect", "Connect", "Connect"}));
    EXPECT_EQ(sink->calls[1].Argument("storeType"), "googleplay");
    EXPECT_EQ(sink->calls[2].Argument("parameters"), "advertising_id, platform");
    EXPECT_EQ(tenjin.ApiKey(), tenjin.ANDROID_KEY);
    // The key may reach the client but must not show up in the text recorded for a call.
    for (const SdkCall& call : sink->calls)
        EXPECT_EQ(call.ToText().find(tenjin.ANDROID_KEY), std::string::npos);
}

TEST(AnalyticsTenjin, AnEventBeforeTheFirstConnectMakesTheInstanceFirst) {
    auto sink = std::make_shared<test::RecordingSdkCallSink>();
    DesktopTenjinSdk sdk(sink);
    TenjinAnalyticsProvider tenjin;
    tenjin.Construct(sdk);
    tenjin.settings.ApiKeyAndroid = "OWNKEY";
    // Removes OptInParams from the expected sequence, in contrast to the previous test.
    tenjin.settings.IsOptInParams = false;
    tenjin.SendEvent("early");
    tenjin.InitializeOnStart();
    std::vector<std::string> ops;
    for (const SdkCall& call : sink->calls) ops.push_back(call.operation);
    // The early event creates and sets up the instance and is sent at once, without waiting for a
    // connection. The later start reuses that instance and adds just Connect.
    EXPECT_EQ(ops, (std::vector<std::string>{"GetInstance", "SetAppStoreType", "SendEvent",
                                             "Connect"}));
    EXPECT_EQ(tenjin.ApiKey(), "OWNKEY");
}

/// A Firebase client whose dependency check completes on a thread of its own.
class WorkerFirebaseSdk final : public IFirebaseSdk {
public:
    explicit WorkerFirebaseSdk(FirebaseDependencyStatus status) : status_(status) {}
    // Destroying a std::thread that is still joinable terminates the program, so the worker is
    // joined here even if a test has not done it.
    ~WorkerFirebaseSdk() override { Join(); }

    void CheckAndFixDependenciesAsync(
        std::function<void(FirebaseDependencyStatus)> completion) override {
        // The closure owns the completion and a copy of the status, so the worker does not touch
        // this object. Assigning over a thread that is still joinable would terminate the program,
        // so a second check needs a Join first.
        worker_ = std::thread([completion = std::move(completion), status = status_] {
            completion(status);
        });
    }
    void LogEvent(const std::string& name, const std::string& parameterName,
                  double parameterValue) override {
        logged.push_back(name + " " + parameterName + "=" + std::to_string(parameterValue));
    }
    void Join() {
        // The test makes the check, so the destructor can call Join again after a test already
        // has.
        if (worker_.joinable()) worker_.join();
    }

    // Written without a lock, so LogEvent has to run on the thread that reads it. The adapter
    // meets this by logging from Update and not from the completion.
    std::vector<std::string> logged;

private:
    FirebaseDependencyStatus status_;
    std::thread worker_;
};

TEST(AnalyticsFirebase, AWorkerThreadsCheckResultIsTakenOverOnTheMainThread) {
    engine::ScopedLogCapture capture;
    WorkerFirebaseSdk sdk(FirebaseDependencyStatus::Available);
    FirebaseProvider firebase;
    firebase.Construct(sdk);
    firebase.InitializeOnStart();
    // Frames may run while the worker is still checking.
    for (int i = 0; i < 50 && !firebase.HasApp(); ++i) firebase.Update();
    // After the join the completion has surely run, so the next Update has to find the result even
    // if the loop above ended too early.
    sdk.Join();
    firebase.Update();
    firebase.Update();  // taken over once
    EXPECT_TRUE(firebase.HasApp());
    // std::to_string prints a double with six decimals, hence 0.000000. A single entry, like the
    // single log line below, shows that the extra Update did not repeat the takeover.
    EXPECT_EQ(sdk.logged, std::vector<std::string>{"test user=0.000000"});
    EXPECT_EQ(capture.sink().Texts(engine::LogLevel::Info), std::vector<std::string>{"Firebase ok"});
}

TEST(AnalyticsFirebase, AFailedCheckIsLoggedOnceAndACompletionAfterTheAdapterIsGoneIsHarmless) {
    engine::ScopedLogCapture capture;
    // Declared outside the block so that the client outlives the adapter that refers to it; the
    // late client below is arranged the same way.
    WorkerFirebaseSdk failing(FirebaseDependencyStatus::UnavailableOther);
    {
        FirebaseProvider firebase;
        firebase.Construct(failing);
        firebase.InitializeOnStart();
        failing.Join();
        firebase.Update();
        firebase.Update();
        EXPECT_FALSE(firebase.HasApp());
    }
    EXPECT_EQ(capture.sink().Texts(engine::LogLevel::Info),
              std::vector<std::string>{
                  "Could not resolve all Firebase dependencies: UnavailableOther"});
    EXPECT_TRUE(failing.logged.empty());

    // The adapter is destroyed while the check may still be running, and the completion can come
    // before or after that. It therefore must not reach the adapter through a plain pointer, and
    // any state it writes has to stay alive with it.
    WorkerFirebaseSdk late(FirebaseDependencyStatus::Available);
    {
        FirebaseProvider firebase;
        firebase.Construct(late);
        firebase.InitializeOnStart();
    }
    late.Join();
    // No Update ran, so a successful result was not taken over and no event was logged.
    EXPECT_TRUE(late.logged.empty());
}

class AnalyticsFirebaseDesktop : public engine::test::EngineFixture {};

// The game's client checks on a worker of the engine's pool; the adapter takes
// the result over in one of its later frames.
TEST_F(AnalyticsFirebaseDesktop, TheCheckCompletesOnAPoolWorkerAndIsTakenOverOnce) {
    engine::ScopedLogCapture capture;
    auto sink = std::make_shared<test::RecordingSdkCallSink>();
    DesktopFirebaseSdk sdk(sink);
    FirebaseProvider firebase;
    firebase.Construct(sdk);
    firebase.InitializeOnStart();
    // Waits by polling, with a limit of 2000 passes and a pause of at least 1 ms in each
    // unsuccessful one. A check that does not finish thus fails the test after some seconds
    // instead of hanging it.
    for (int i = 0; i < 2000 && !firebase.HasApp(); ++i) {
        firebase.Update();
        if (!firebase.HasApp()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more frame after the takeover; a repeated one would add a second LogEvent and a second
    // "Firebase ok".
    firebase.Update();
    EXPECT_TRUE(firebase.HasApp());
    EXPECT_EQ(capture.sink().Texts(engine::LogLevel::Info), std::vector<std::string>{"Firebase ok"});
    std::vector<std::string> ops;
    for (const SdkCall& call : sink->calls) ops.push_back(call.operation);
    EXPECT_EQ(ops, (std::vector<std::string>{"CheckAndFixDependenciesAsync", "LogEvent"}));
}

}  // namespace
}  // namespace Brawnex::Services::Analytics
