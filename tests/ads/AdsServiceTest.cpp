/*
 * Tests how the ads service decides between showing an ad, answering the caller itself and
 * refusing. A fake provider logs the shows and hides that reach it and keeps the callback, so a
 * test can tell an answer given by the service from one that waits for the ad to end. The fixture
 * builds the service over that provider, and its Show helper collects the answers. Interstitial
 * cooldowns run on game time driven by the frame helpers, while the app-open absence runs on a
 * replaceable clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsService.h"
#include "analytics/AnalyticsService.h"
#include "app/GameTypes.h"
#include "engine/calendar/DateTime.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/JsonCodec.h"
#include "services/time/Scheduler.h"
#include "tests/support/EngineFixture.h"

namespace Brawnex::Services::Ads {
namespace {

/// A provider with every type ready unless told otherwise; writes
/// "show <type> <placement>" and "hide <type>" lines.
class FakeProvider final : public IAdsProvider {
public:
    void Initialize() override { ++initialized; }
    bool IsAdsReady(AdType type) override { return ready && type != notReady; }
    // A refused show returns before logging or storing anything, so an empty trace means that no
    // ad was shown.
    bool TryShowAd(AdType type, AdCallback callback, const std::string& placement) override {
        if (!accepts) return false;
        trace.push_back("show " + engine::EnumName(type) + " " + placement);
        pending = std::move(callback);
        return true;
    }
    // The callback is dropped here, so an answer to a hide can come only from the service.
    bool TryHideAd(AdType type, AdCallback) override {
        trace.push_back("hide " + engine::EnumName(type));
        return true;
    }

    bool ready = true;
    AdType notReady = AdType::None;
    bool accepts = true;
    int initialized = 0;
    AdCallback pending;
    std::vector<std::string> trace;
};

class AdsGate : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        RegisterGameTypes();
        engine::GameObject::Create("Scheduler")->AddComponent<Scheduler>()->Initialize();
        analytics.Construct({}, {});
        engine::JsonReadContext ctx;
        // These two keys are the placements the tests expect to see again in the trace.
        engine::FromJson(engine::Json::parse(R"({"IntAppOpenPlacementKey": "app_open",
                                                 "RevivePlacementKey": "revive"})"),
                         placements, ctx);
    }
    // Replaces any earlier service. The new one gets the address of the fixture's provider, so a
    // test can change the provider's flags afterwards and the service meets them.
    AdsService& Make(AdsServiceInstaller::AdsSettings settings = {}) {
        service = std::make_unique<AdsService>(AdsProviders{&provider}, settings, analytics,
                                               placements);
        return *service;
    }
    /// TryShowAd with a callback that records what it was told.
    bool Show(AdType type, const std::string& placement = "p") {
        return service->TryShowAd(type, [this](bool ok) { told.push_back(ok); }, placement);
    }

    FakeProvider provider;
    Analytics::AnalyticsService analytics;
    AdsPlacementsSettings placements;
    // Declared after the provider, analytics and placements it is built from, so it is destroyed
    // before them.
    std::unique_ptr<AdsService> service;
    std::vector<bool> told;
};

// Crosses five ad types with four gates. A row with result true, nothing told and shown true means
// the provider took the ad and still holds the callback. A row with true told at once and nothing
// shown means the service answered as if the ad had been watched.
TEST_F(AdsGate, EachTypeAgainstTestModeReadinessNoAdsAndCooldown) {
    enum class Gate { TestMode, NotReady, NoAds, Cooldown };
    struct Case {
        AdType type;
        Gate gate;
        bool result;
        std::vector<bool> told;  // what the callback heard at once
        bool shown;
    };
    using A = AdType;
    const std::vector<Case> cases = {
        {A::Interstitial, Gate::TestMode, true, {true}, false},
        {A::Rewarded, Gate::TestMode, true, {true}, false},
        {A::InterstitialBanner, Gate::TestMode, true, {true}, false},
        {A::AppOpen, Gate::TestMode, true, {true}, false},
        {A::RewardedBanner, Gate::TestMode, true, {true}, false},
        {A::Interstitial, Gate::NotReady, false, {false}, false},
        {A::Rewarded, Gate::NotReady, false, {false}, false},
        {A::InterstitialBanner, Gate::NotReady, false, {false}, false},
        {A::AppOpen, Gate::NotReady, false, {false}, false},
        {A::RewardedBanner, Gate::NotReady, false, {false}, false},
        {A::Interstitial, Gate::NoAds, true, {true}, false},
        {A::Rewarded, Gate::NoAds, true, {}, true},  // no-ads keeps rewarded ads
        {A::InterstitialBanner, Gate::NoAds, true, {true}, false},
        {A::AppOpen, Gate::NoAds, true, {true}, false},
        {A::RewardedBanner, Gate::NoAds, true, {}, true},
        {A::Interstitial, Gate::Cooldown, true, {true}, false},  // held back
        {A::Rewarded, Gate::Cooldown, true, {}, true},
        {A::InterstitialBanner, Gate::Cooldown, true, {}, true},
        {A::AppOpen, Gate::Cooldown, true, {}, true},
        {A::RewardedBanner, Gate::Cooldown, true, {}, true},
    };
    for (const Case& c : cases) {
        // Assigning a fresh value resets the flags and the trace but keeps the object's address.
        provider = FakeProvider{};
        told.clear();
        Make();
        RunFrames(1);  // the cooldown (60 s) applies at the scheduler's first update
        switch (c.gate) {
            case Gate::TestMode: service->SetIsTestModeActive(true); break;
            case Gate::NotReady: provider.notReady = c.type; break;
            case Gate::NoAds: service->SetIsNoAdsActive(true); break;
            case Gate::Cooldown: break;  // created just now: the first interstitial waits
        }
        // Switching no-ads on logs a hide of the banner; clearing the trace here leaves only what
        // Show causes.
        provider.trace.clear();
        const std::string what = engine::EnumName(c.type) + " gate " + std::to_string(int(c.gate));
        EXPECT_EQ(Show(c.type), c.result) << what;
        EXPECT_EQ(told, c.told) << what;
        EXPECT_EQ(!provider.trace.empty(), c.shown) << what;
    }
}

// Walks one service through its 60 s cooldown. A held-back request does not restart the count, but
// a show that the provider refuses does.
TEST_F(AdsGate, TheCooldownCountsGameTimeFromTheLastAttempt) {
    RunFrames(1);  // a stamp of game time 0 would read as "no attempt yet"
    Make();
    // Before the scheduler's first update the cooldown is 0 and holds nothing.
    EXPECT_TRUE(Show(AdType::Interstitial));
    EXPECT_EQ(provider.trace.size(), 1u);
    RunFrames(1);
    EXPECT_EQ(service->InterstitialCooldown(), 60.0f);
    // Only 30 of the 60 s have passed, so the next request is held back.
    Seconds(30.0f);
    EXPECT_TRUE(Show(AdType::Interstitial));
    EXPECT_EQ(told, (std::vector<bool>{true}));  // held back, reported watched
    EXPECT_EQ(provider.trace.size(), 1u);
    // A refused show still starts the cooldown.
    Seconds(31.0f);
    // 30 + 31 = 61 s since the first show, so this request gets past the cooldown and reaches the
    // provider, which refuses it.
    provider.accepts = false;
    EXPECT_FALSE(Show(AdType::Interstitial));
    provider.accepts = true;
    // 59 s after the refused attempt is still too early; the 2 s that follow make 61, and the ad
    // shows.
    Seconds(59.0f);
    EXPECT_TRUE(Show(AdType::Interstitial));
    EXPECT_EQ(provider.trace.size(), 1u);
    Seconds(2.0f);
    EXPECT_TRUE(Show(AdType::Interstitial));
    EXPECT_EQ(provider.trace.size(), 2u);
    // Slow motion slows the cooldown.
    engine::Time::SetTimeScale(0.5f);
    // At half speed 100 s add only 50 s of game time, less than the 60 needed.
    Seconds(100.0f);
    EXPECT_TRUE(Show(AdType::Interstitial));
    EXPECT_EQ(provider.trace.size(), 2u);
    // Puts normal speed back, since the scale is set through a static call and not on the fixture.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(AdsGate, ProvidersAreAskedInOrderAndTheWinnerOwnsTheCallback) {
    FakeProvider refusing, second;
    refusing.accepts = false;
    service = std::make_unique<AdsService>(AdsProviders{&refusing, &second}, AdsServiceInstaller::AdsSettings{},
                                           analytics, placements);
    EXPECT_EQ(refusing.initialized, 1);
    EXPECT_EQ(second.initialized, 1);
    EXPECT_TRUE(Show(AdType::Rewarded, "revive"));
    EXPECT_EQ(second.trace, (std::vector<std::string>{"show Rewarded revive"}));
    EXPECT_TRUE(told.empty());
    // Plays the end of the ad: the callback went to the provider that accepted, and the caller
    // hears nothing before this call.
    second.pending(true);
    EXPECT_EQ(told, (std::vector<bool>{true}));

    second.accepts = false;
    told.clear();
    EXPECT_FALSE(Show(AdType::Rewarded));  // nobody shows it: no callback
    EXPECT_TRUE(told.empty());
}

// Switching no-ads on hides the banner at once, and switching it off sends the provider nothing.
// In test mode the service reports ads ready and answers hides without asking the provider.
TEST_F(AdsGate, NoAdsHidesTheBannerAndTestModeAnswersHidesItself) {
    Make();
    service->SetIsNoAdsActive(true);
    EXPECT_EQ(provider.trace, (std::vector<std::string>{"hide InterstitialBanner"}));
    service->SetIsNoAdsActive(false);
    EXPECT_EQ(provider.trace.size(), 1u);
    service->SetIsTestModeActive(true);
    // With the provider not ready, a true from IsAdReady can come only from test mode.
    provider.ready = false;
    EXPECT_TRUE(service->IsAdReady(AdType::Rewarded));
    EXPECT_TRUE(service->TryHideAd(AdType::InterstitialBanner, [this](bool ok) { told.push_back(ok); }));
    EXPECT_EQ(told, (std::vector<bool>{true}));
    EXPECT_EQ(provider.trace.size(), 1u);
}

TEST_F(AdsGate, AResumeAfterTheAbsenceShowsTheAppOpenAd) {
    engine::DateTime now = engine::DateTime::FromParts(2024, 5, 1, 12, 0, 0);
    // The clock reads the local variable by reference, so moving now forward moves the service's
    // time without running frames.
    engine::DateTime::SetClockForTests([&] { return now; });
    AdsServiceInstaller::AdsSettings settings;
    settings.IsAppOpenAdsActive = true;
    settings.AppOpenAdsCooldown = 30.0f;
    Make(settings);
    engine::Application::NotifyPause(true);
    now = now + engine::TimeSpan::FromSeconds(10);
    engine::Application::NotifyPause(false);
    EXPECT_TRUE(provider.trace.empty());  // too short an absence
    engine::Application::NotifyPause(true);
    // 31 s away exceeds the 30 s setting, where the 10 s absence before it did not.
    now = now + engine::TimeSpan::FromSeconds(31);
    engine::Application::NotifyPause(false);
    EXPECT_EQ(provider.trace, (std::vector<std::string>{"show AppOpen app_open"}));
    // No-ads suppresses it.
    service->SetIsNoAdsActive(true);
    // Removes the hide line that no-ads has just logged, so the final check sees only what the
    // resume does.
    provider.trace.clear();
    engine::Application::NotifyPause(true);
    // 60 s would be long enough for an ad, so only no-ads can explain the empty trace.
    now = now + engine::TimeSpan::FromSeconds(60);
    engine::Application::NotifyPause(false);
    EXPECT_TRUE(provider.trace.empty());
    // Must run before the test returns, because the installed clock refers to a local variable.
    engine::DateTime::SetClockForTests({});
}

}  // namespace
}  // namespace Brawnex::Services::Ads
