/*
 * Drives the ads provider from both sides, with a scripted mediation client below it and real
 * analytics controllers above it. A test calls the provider, the provider calls the client, and
 * the client's notices go back through the provider to the show callbacks, the retry timers and
 * the analytics service. Results are read from the client's load and call lists, the controllers'
 * save data and one revenue trace shared by the recorders. The fixture wires the analytics but
 * leaves the provider uninjected, so a test can choose the order of injection and start-up.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ads/AppLovinAdsProvider.h"
#include "analytics/AnalyticsService.h"
#include "analytics/controllers/AdjustIapAnalyticsController.h"
#include "analytics/controllers/AdsAnalyticsController.h"
#include "analytics/controllers/AdsWatchCountAppMetricaAnalyticsController.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace Brawnex::Services::Ads {
namespace {

using Kind = AdMediationUnitKind;
namespace An = Analytics;

/// A mediation client driven by the test: start-up answers when told, loads
/// fail while `failLoads` holds the kind, and notices are raised by hand.
/// Writes each load as "<kind> <unscaled time>".
class ScriptedMediationSdk final : public IAdMediationSdk {
public:
    void SetNotices(AdMediationNotices n) override { notices = std::move(n); }
    void InitializeSdk(const std::string&) override {
        ++initializeCalls;
        // With `answerAtOnce` the initialized notice arrives inside this call, so the provider's
        // handler has finished before InitializeSdk returns.
        if (answerAtOnce) AnswerInitialized();
    }
    bool IsInitialized() const override { return initialized; }
    void SetHasUserConsent(bool v) override { calls.push_back(std::string("consent ") + (v ? "1" : "0")); }
    void SetIsAgeRestrictedUser(bool v) override { calls.push_back(std::string("age ") + (v ? "1" : "0")); }
    void SetDoNotSell(bool v) override { calls.push_back(std::string("dns ") + (v ? "1" : "0")); }
    void LoadAd(Kind kind, const std::string& unit) override {
        // The attempt is recorded before its outcome, so failed loads appear in the list too.
        loads.push_back({kind, engine::Time::unscaledTime()});
        // Both outcomes are raised before LoadAd returns. A failure leaves an earlier entry in
        // `ready` alone, so a test that wants the unit empty must erase it.
        if (failLoads.count(kind)) {
            if (notices.OnAdLoadFailed) notices.OnAdLoadFailed(kind, unit, -1);
        } else {
            ready.insert(kind);
            if (notices.OnAdLoaded) notices.OnAdLoaded(kind, unit);
        }
    }
    bool IsAdReady(Kind kind, const std::string&) const override { return ready.count(kind) != 0; }
    void ShowAd(Kind kind, const std::string&, const std::string& placement) override {
        // A shown ad is used up: the kind is not ready again until another load succeeds.
        ready.erase(kind);
        calls.push_back("show " + std::to_string(static_cast<int>(kind)) + " " + placement);
    }
    void CreateBanner(const std::string&) override { calls.push_back("create banner"); }
    // These two setters record nothing, so the exact comparisons of `calls` do not depend on them.
    void SetBannerBackgroundColor(const std::string&, const engine::Color&) override {}
    void StopBannerAutoRefresh(const std::string&) override {}
    void ShowBanner(const std::string&) override { calls.push_back("show banner"); }
    void HideBanner(const std::string&) override { calls.push_back("hide banner"); }

    void AnswerInitialized() {
        // The flag goes up before the notice, so a handler that asks IsInitialized() already gets
        // true.
        initialized = true;
        if (notices.OnSdkInitialized) notices.OnSdkInitialized();
    }
    // Takes a pointer to the notice member to raise, which fits only notices called with a kind
    // and a unit. Load failures and paid impressions carry a third argument and are called
    // directly. Raising a notice does not change `ready`.
    void Raise(AdMediationNotices::Notice AdMediationNotices::*notice, Kind kind) {
        if (notices.*notice) (notices.*notice)(kind, "unit");
    }

    struct Load {
        Kind kind;
        float at;
    };
    AdMediationNotices notices;
    bool answerAtOnce = true;
    bool initialized = false;
    int initializeCalls = 0;
    std::set<Kind> failLoads;
    std::set<Kind> ready;
    std::vector<Load> loads;
    std::vector<std::string> calls;
};

/// Writes "<mask> ad <event name>" for every ad-revenue call it is handed.
class AdRevenueRecorder final : public An::IAnalyticsProvider {
public:
    explicit AdRevenueRecorder(std::vector<std::string>& trace, std::string name)
        : trace_(trace), name_(std::move(name)) {}
    // Plain events are written as well, without their values, so an unexpected one would break an
    // exact comparison of the trace.
    void SendEvent(const std::string& e) override { trace_.push_back(name_ + " event " + e); }
    void SendEvent(const std::string& e, const std::string&) override {
        trace_.push_back(name_ + " event " + e);
    }
    void SendEvent(const std::string& e, const An::AnalyticsValues&) override {
        trace_.push_back(name_ + " event " + e);
    }
    void SendEvent(const std::string& e, const An::AnalyticsPairs&) override {
        trace_.push_back(name_ + " event " + e);
    }
    void SendAdRevenue(const std::string& e, An::AdRevenueData r) override {
        trace_.push_back(name_ + " ad " + e + " type " +
                         std::to_string(static_cast<int>(r.AdType())) + " " + r.AdNetwork());
    }
    // Leaves no line, so the trace cannot show whether it was called.
    void SendRevenue(const std::string&, An::RevenueData, const An::AnalyticsValues&) override {}

private:
    // Held by reference and shared by the three recorders, which keeps the order of calls across
    // providers. The vector must outlive them.
    std::vector<std::string>& trace_;
    std::string name_;
};

class AppLovinAdsProviderTest : public engine::test::EngineFixture {
protected:
    AppLovinAdsProviderTest() {
        ads.isAdsWatchedTimesMessage = true;
        ads.isAdsSuccessMessage = true;
        ads.isAdsRewardSuccessCountMessage = true;
        ads.providerType = An::AnalyticsProviderType::Tenjin;
        counts.providerType = An::AnalyticsProviderType::AppMetrica;
        counts.isAdsRevenueMessage = true;
        counts.adsRevenueMessage = "ad_revenue";
        // Stored under the running platform, since the revenue test expects this token as the
        // event name Adjust receives.
        adjust.tokens.Set(engine::Application::platform(), "adjust_token");
        adjust.Initialize();
        service.Construct({{An::AnalyticsProviderType::AppMetrica, &appMetrica},
                           {An::AnalyticsProviderType::Adjust, &adjustRecorder},
                           {An::AnalyticsProviderType::Tenjin, &tenjinRecorder}},
                          {&ads, &adjust, &counts});
    }

    /// Injects and starts the provider.
    void Start() {
        // With the client's default immediate answer, the full-screen units are loaded by the time
        // Start returns.
        provider.Construct(sdk, service);
        provider.Initialize();
    }

    // Declaration order matters: members are destroyed in reverse, so the provider goes before the
    // client and service it was given, and the recorders go before the trace they refer to.
    std::vector<std::string> trace;
    AdRevenueRecorder appMetrica{trace, "AppMetrica"};
    AdRevenueRecorder adjustRecorder{trace, "Adjust"};
    AdRevenueRecorder tenjinRecorder{trace, "Tenjin"};
    An::AdsAnalyticsController ads;
    An::AdjustIapAnalyticsController adjust;
    An::AdsWatchCountAppMetricaAnalyticsController counts;
    An::AnalyticsService service;
    ScriptedMediationSdk sdk;
    AppLovinAdsProvider provider;
};

TEST_F(AppLovinAdsProviderTest, FailedLoadsWaitTwoFourEightSecondsAndASuccessResetsTheWait) {
    for (Kind kind : {Kind::Interstitial, Kind::Rewarded}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // A new client and provider for each kind, so the second round does not inherit retry
        // counts or loads from the first.
        ScriptedMediationSdk local;
        local.failLoads = {kind};
        AppLovinAdsProvider p;
        p.Construct(local, service);
        p.Initialize();
        const auto times = [&] {
            std::vector<float> out;
            // The other units load through the same client, so the list is filtered by kind.
            for (const auto& load : local.loads)
                if (load.kind == kind) out.push_back(load.at);
            return out;
        };
        Seconds(14.5f);  // loads at 0, 2, 6 and 14
        std::vector<float> at = times();
        ASSERT_EQ(at.size(), 4u);
        // Gaps are compared instead of absolute times, because the clock has already advanced when
        // the second kind is tested.
        EXPECT_NEAR(at[1] - at[0], 2.0f, 0.03f);
        EXPECT_NEAR(at[2] - at[1], 4.0f, 0.03f);
        EXPECT_NEAR(at[3] - at[2], 8.0f, 0.03f);

        // The next (16 s) load succeeds; the failure after it waits 2 s again.
        local.failLoads.clear();
        // The clock goes from 14.5 to 31 s and passes the retry due at 14 + 16 = 30 s.
        Seconds(16.5f);
        EXPECT_EQ(kind == Kind::Interstitial ? p.InterstitialRetryAttempt() : p.RewardedRetryAttempt(),
                  0);
        local.failLoads = {kind};
        local.ready.erase(kind);
        // Counted before the notice, because the reload it triggers fails within the same call.
        const size_t before = times().size();
        local.Raise(&AdMediationNotices::OnAdDisplayFailed, kind);  // reloads at once, fails
        // At 1.9 s only the immediate reload has been added. At 2.1 s the first retry has too,
        // which a wait still growing from 16 s would not allow.
        Seconds(1.9f);
        EXPECT_EQ(times().size(), before + 1);
        Seconds(0.2f);
        EXPECT_EQ(times().size(), before + 2);
    }
}

TEST_F(AppLovinAdsProviderTest, ARewardedAdWatchedToItsRewardCallsBackTrueOnce) {
    Start();
    std::vector<bool> results;
    ASSERT_TRUE(provider.TryShowAd(AdType::Rewarded, [&](bool w) { results.push_back(w); }, "revive"));
    // The reward arrives before the close, so the close must not call back a second time with
    // false.
    sdk.Raise(&AdMediationNotices::OnAdReceivedReward, Kind::Rewarded);
    sdk.Raise(&AdMediationNotices::OnAdHidden, Kind::Rewarded);
    EXPECT_EQ(results, std::vector<bool>{true});
    // The reward and the close each count as watched.
    EXPECT_EQ(ads.SaveData().adsWatchedCount, 2);
    EXPECT_EQ(ads.SaveData().adsRewardSuccessCount, 1);
    EXPECT_EQ(counts.SaveData().adsRewardedWatchedCount, 1);
    EXPECT_EQ(sdk.calls.back(), "show 1 revive");
}

TEST_F(AppLovinAdsProviderTest, ClosedEarlyOrFailedAdsCallBackFalseOnce) {
    Start();
    std::vector<std::string> results;
    provider.TryShowAd(AdType::Rewarded, [&](bool w) { results.push_back(w ? "rew true" : "rew false"); }, "");
    sdk.Raise(&AdMediationNotices::OnAdHidden, Kind::Rewarded);
    // The repeated close finds no callback left to call, yet it still adds to the watched count
    // below.
    sdk.Raise(&AdMediationNotices::OnAdHidden, Kind::Rewarded);
    provider.TryShowAd(AdType::Interstitial, [&](bool w) { results.push_back(w ? "int true" : "int false"); }, "");
    EXPECT_EQ(results.size(), 1u);  // nothing at show time
    sdk.Raise(&AdMediationNotices::OnAdHidden, Kind::Interstitial);
    provider.TryShowAd(AdType::Interstitial, [&](bool w) { results.push_back(w ? "int true" : "int false"); }, "");
    sdk.Raise(&AdMediationNotices::OnAdDisplayFailed, Kind::Interstitial);
    EXPECT_EQ(results, (std::vector<std::string>{"rew false", "int false", "int false"}));
    EXPECT_EQ(ads.SaveData().adsWatchedCount, 3);  // two closes of the rewarded, one interstitial
    // This controller counts both interstitials, including the one that failed to display, while
    // the count above takes only the closed one.
    EXPECT_EQ(counts.SaveData().adsInterstitialWatchedCount, 2);
}

TEST_F(AppLovinAdsProviderTest, StartUpAnswersPrivacyLoadsTheUnitsAndRefusesShowsUntilAnswered) {
    sdk.answerAtOnce = false;
    // Without a client the request is only remembered. Construct then sends it, which is why the
    // count becomes 1 there.
    provider.Initialize();  // asked by the ads service before injection
    EXPECT_EQ(sdk.initializeCalls, 0);
    provider.Construct(sdk, service);
    EXPECT_EQ(sdk.initializeCalls, 1);
    EXPECT_FALSE(provider.TryShowAd(AdType::Rewarded, {}, ""));
    EXPECT_EQ(sdk.initializeCalls, 2);  // each refused show asks again
    EXPECT_TRUE(provider.TryHideAd(AdType::InterstitialBanner, {}));
    EXPECT_FALSE(provider.TryHideAd(AdType::Interstitial, {}));
    sdk.AnswerInitialized();
    sdk.AnswerInitialized();  // later notices change nothing
    EXPECT_TRUE(provider.WasInitialized());
    // The hide asked for before the answer was held back: the only "hide banner" follows "create
    // banner".
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"age 0", "dns 0", "consent 1", "create banner",
                                                   "hide banner"}));
    std::vector<Kind> loaded;
    for (const auto& load : sdk.loads) loaded.push_back(load.kind);
    // The banner is missing here because it is loaded on request, not at start-up.
    EXPECT_EQ(loaded, (std::vector<Kind>{Kind::AppOpen, Kind::Interstitial, Kind::Rewarded}));
    EXPECT_TRUE(provider.IsAdsReady(AdType::Interstitial));
    EXPECT_FALSE(provider.IsAdsReady(AdType::InterstitialBanner));

    // A banner request loads and shows it; app-open ads are off: accepted, nothing shown.
    sdk.calls.clear();
    EXPECT_TRUE(provider.TryShowAd(AdType::InterstitialBanner, {}, ""));
    EXPECT_TRUE(provider.WasBannerLoaded());
    EXPECT_TRUE(provider.TryShowAd(AdType::AppOpen, {}, ""));
    EXPECT_EQ(sdk.calls, std::vector<std::string>{"show banner"});

    engine::ScopedLogCapture capture;
    // A value without an enumerator is logged by its number, None by its name, and both are
    // refused.
    EXPECT_FALSE(provider.TryShowAd(static_cast<AdType>(9), {}, ""));
    EXPECT_FALSE(provider.IsAdsReady(AdType::None));
    EXPECT_EQ(capture.sink().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Ad Type <b>9</b> is not supported!",
                                        "Ad Type <b>None</b> is not supported!"}));

    // A banner that fails to load is logged and not retried; a hide reaches the client.
    capture.sink().Clear();
    sdk.calls.clear();
    sdk.failLoads = {Kind::Banner};
    const size_t loadsBefore = sdk.loads.size();
    // True means the request was accepted, not that a banner loaded: "show banner" reaches the
    // client even though this load fails.
    EXPECT_TRUE(provider.TryShowAd(AdType::RewardedBanner, {}, ""));
    // Long enough to reveal a retry, since waits of 2 and 4 s would have added loads at 2 and 6 s.
    Seconds(10.0f);
    EXPECT_EQ(sdk.loads.size(), loadsBefore + 1);
    // (The ad counters take no rewarded banner: they log it.)
    EXPECT_EQ(capture.sink().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Banner failed to load -1 YOUR_BANNER_AD_UNIT_ID",
                                        "Not found type of ads RewardedBanner. Abort!"}));
    EXPECT_TRUE(provider.TryHideAd(AdType::RewardedBanner, {}));
    EXPECT_FALSE(provider.ShouldShowBanner());
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"show banner", "hide banner"}));
}

TEST_F(AppLovinAdsProviderTest, PaidImpressionsFanOutAndMediumRectanglesSkipAdjust) {
    Start();
    const AdMediationAdInfo info{"unit", "victory", "net", 0.02};
    // The interstitial reaches two controllers and the rectangle one, giving three lines. The
    // info's "net" does not become the recorded network, which reads "Applovin".
    for (Kind kind : {Kind::Interstitial, Kind::MRec}) sdk.notices.OnAdRevenuePaid(kind, "unit", info);
    // Interstitial = 3 and Mrec = 4 in the revenue record's format numbers.
    EXPECT_EQ(trace, (std::vector<std::string>{"Adjust ad adjust_token type 3 Applovin",
                                               "AppMetrica ad ad_revenue type 3 Applovin",
                                               "AppMetrica ad ad_revenue type 4 Applovin"}));
}

}  // namespace
}  // namespace Brawnex::Services::Ads
