// Wall-clock timers on a fixed clock: start, restart of the store, expiry,
// moments in the old device format, clock validation, one subscription per
// timer however often it starts; and the play-time countdown.

#include "services/time/RealtimeTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/time/InGameTimer.h"
#include "services/time/LegacyDateTimeText.h"
#include "services/time/RealtimeService.h"
#include "services/time/RealtimeTimersControl.h"
#include "services/time/RealtimeTimersInstaller.h"
#include "tests/support/services/SaveFixture.h"

namespace Brawnex::Services {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;

constexpr const char* kRoulette = RealtimeTimersInstaller::ROULETTES_TIMER;

/// A validator whose time the test sets as an offset from the device clock.
class OffsetValidator final : public ITimeValidator {
public:
    bool IsValidationAvailable() const override { return !failed; }
    DateTime ValidDateTimeNow() const override {
        if (failed) return RealtimeTimer::ValidationFailedDateTime;
        return DateTime::UtcNow() + TimeSpan::FromSeconds(offsetSeconds.load());
    }
    std::atomic<double> offsetSeconds{0.0};
    std::atomic<bool> failed{false};
};

class ServicesRealtimeTimer : public test::SaveFixture {
protected:
    ServicesRealtimeTimer() {
        DateTime::SetClockForTests([this] { return DateTime::FromTicks(nowTicks.load()); });
        service = engine::GameObject::Create("RealtimeService")->AddComponent<RealtimeService>();
        table.Add(kRoulette, RealtimeTimerData{2});
        table.Add(RealtimeTimersInstaller::AD_REWARD_SKIN_TIMER, RealtimeTimerData{24});
    }
    ~ServicesRealtimeTimer() override { DateTime::ResetClock(); }

    void Advance(TimeSpan span) { nowTicks = (DateTime::FromTicks(nowTicks) + span).Ticks(); }
    /// What an earlier run left in the store.
    static void Stored(const char* key, const char* text) {
        PlayerPrefs::SetString(key, text);
        PlayerPrefs::Save();
    }
    static DateTime Now() { return DateTime::UtcNow(); }

    /// The game scene again: a new timer table on the store file opened anew.
    std::unique_ptr<RealtimeTimersControl> RestartGame() {
        OpenStore();
        return std::make_unique<RealtimeTimersControl>(*service, table);
    }

    std::atomic<int64_t> nowTicks{DateTime::FromParts(2026, 3, 14, 9, 30, 15, 250).Ticks()};
    RealtimeService* service = nullptr;
    RealtimeTimersData table;
};

TEST_F(ServicesRealtimeTimer, ARunningTimerKeepsItsMomentsAcrossARestartOfTheStore) {
    auto control = RestartGame();
    const DateTime started = Now();
    control->ActivateTimer(kRoulette);
    SerializableRealtimeTimer* timer = control->GetRealtimeTimer(kRoulette);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(control->IsTimerActive(kRoulette));
    EXPECT_EQ(timer->TimeLeft(), TimeSpan::FromHours(2));
    EXPECT_EQ(PlayerPrefs::GetString("roulettes_timer_Start"), "2026-03-14T09:30:15.25Z");
    EXPECT_EQ(PlayerPrefs::GetString("roulettes_timer_Finish"), "2026-03-14T11:30:15.25Z");

    // Activating a running timer changes nothing; unknown keys are no timers.
    Advance(TimeSpan::FromMinutes(30));
    control->ActivateTimer(kRoulette);
    EXPECT_EQ(timer->FinishTime(), started + TimeSpan::FromHours(2));
    control->ActivateTimer("no_such_timer");
    EXPECT_FALSE(PlayerPrefs::HasKey("no_such_timer_Start"));
    EXPECT_FALSE(control->IsTimerActive("no_such_timer"));
    EXPECT_EQ(control->GetRealtimeTimer("no_such_timer"), nullptr);

    control.reset();
    control = RestartGame();
    timer = control->GetRealtimeTimer(kRoulette);
    EXPECT_TRUE(timer->IsTimerActive());
    EXPECT_EQ(timer->StartTime(), started);
    EXPECT_EQ(timer->FinishTime(), started + TimeSpan::FromHours(2));
    EXPECT_EQ(timer->TimeLeft(), TimeSpan::FromMinutes(90));
    EXPECT_FALSE(control->IsTimerActive(RealtimeTimersInstaller::AD_REWARD_SKIN_TIMER));
}

TEST_F(ServicesRealtimeTimer, TheShippedTimerTableInstallsTheGamesCooldowns) {
    OpenStore();
    auto asset = engine::Assets::Load<RealtimeTimersInstaller>("RealtimeTimersInstaller");
    ASSERT_NE(asset, nullptr);
    engine::DiContainer container;
    container.InstallInstance(*asset);
    container.ResolveRoots();
    auto control = container.Resolve<RealtimeTimersControl>();
    ASSERT_NE(control->GetRealtimeTimer(kRoulette), nullptr);
    EXPECT_EQ(control->GetRealtimeTimer(kRoulette)->HoursWork(), 4);
    ASSERT_NE(control->GetRealtimeTimer(RealtimeTimersInstaller::AD_REWARD_SKIN_TIMER), nullptr);
    // The timers step on the service the installer put on a scene object of its own.
    auto realtime = container.Resolve<RealtimeService>();
    ASSERT_NE(realtime, nullptr);
    EXPECT_NE(realtime.get(), service);
    control->ActivateTimer(kRoulette);
    EXPECT_EQ(realtime->OnUpdateEvent().Count(), 1u);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ServicesRealtimeTimer, ATimerCompletesOnceInTheFirstFrameAfterItsFinish) {
    auto control = RestartGame();
    control->ActivateTimer(kRoulette);
    SerializableRealtimeTimer* timer = control->GetRealtimeTimer(kRoulette);
    int over = 0;
    timer->OnTimeOver().Subscribe([&] { ++over; });

    Advance(TimeSpan::FromHours(2) - TimeSpan::FromSeconds(1));
    RunFrames(3);
    EXPECT_EQ(over, 0);
    EXPECT_FALSE(timer->IsTimeOver());
    Advance(TimeSpan::FromSeconds(1));
    RunFrames(3);
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(timer->IsTimerActive());
    EXPECT_FALSE(PlayerPrefs::HasKey("roulettes_timer_Start"));
    EXPECT_FALSE(PlayerPrefs::HasKey("roulettes_timer_Finish"));
    EXPECT_EQ(timer->TimeLeft(), TimeSpan::Zero());
    EXPECT_TRUE(timer->IsTimeOver());

    // Idle again: it can be activated anew.
    control->ActivateTimer(kRoulette);
    EXPECT_EQ(timer->TimeLeft(), TimeSpan::FromHours(2));
}

TEST_F(ServicesRealtimeTimer, ACooldownThatEndedWhileTheGameWasClosedEndsInTheFirstFrame) {
    RestartGame()->ActivateTimer(kRoulette);
    Advance(TimeSpan::FromHours(5));
    auto control = RestartGame();
    RunFrames(1);
    SerializableRealtimeTimer* timer = control->GetRealtimeTimer(kRoulette);
    // A listener that comes later finds the timer idle, and idle counts as over.
    EXPECT_FALSE(timer->IsTimerActive());
    EXPECT_TRUE(timer->IsTimeOver());
    EXPECT_FALSE(PlayerPrefs::HasKey("roulettes_timer_Finish"));
}

TEST_F(ServicesRealtimeTimer, AStartMomentAloneIsAnIdleTimer) {
    Stored("roulettes_timer_Start", "2026-03-14T08:00:00Z");
    auto control = RestartGame();
    SerializableRealtimeTimer* timer = control->GetRealtimeTimer(kRoulette);
    EXPECT_FALSE(timer->IsTimerActive());
    EXPECT_EQ(timer->TimeLeft(), TimeSpan::Zero());
    EXPECT_TRUE(timer->IsTimeOver());
    control->ActivateTimer(kRoulette);
    EXPECT_EQ(timer->StartTime(), Now());
    EXPECT_EQ(timer->TimeLeft(), TimeSpan::FromHours(2));
}

TEST_F(ServicesRealtimeTimer, MomentsInTheOldDeviceFormatAreReadAndRewrittenAsIso) {
    struct Case {
        const char* start;
        const char* finish;
        const char* isoStart;
        const char* isoFinish;
    };
    // The clock reads 2026-03-14 09:30:15.25 UTC.
    const Case cases[] = {
        // Month first, twelve-hour clock.
        {"3/14/2026 8:00:00 AM", "3/14/2026 12:05:09 PM", "2026-03-14T08:00:00Z",
         "2026-03-14T12:05:09Z"},
        // Dots: day first.
        {"14.03.2026 08:00:00", "14.03.2026 10:00:00", "2026-03-14T08:00:00Z",
         "2026-03-14T10:00:00Z"},
        // Year first.
        {"2026/03/14 8:00:00", "2026/03/14 10:00:00", "2026-03-14T08:00:00Z",
         "2026-03-14T10:00:00Z"},
        // Slashes that only read as day first: month 14 does not exist.
        {"14/03/2026 08:00:00", "14/03/2026 10:00:00", "2026-03-14T08:00:00Z",
         "2026-03-14T10:00:00Z"},
        // Both orders exist; month first would start on 3 May, after now.
        {"05/03/2026 23:00:00", "06/03/2026 01:00:00", "2026-03-05T23:00:00Z",
         "2026-03-06T01:00:00Z"},
        {"03/12/2026 23:00:00", "03/13/2026 01:00:00", "2026-03-12T23:00:00Z",
         "2026-03-13T01:00:00Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Stored("roulettes_timer_Start", c.start);
        Stored("roulettes_timer_Finish", c.finish);
        auto control = RestartGame();
        SerializableRealtimeTimer* timer = control->GetRealtimeTimer(kRoulette);
        DateTime start, finish;
        ASSERT_TRUE(DateTime::TryParseIso(c.isoStart, start));
        ASSERT_TRUE(DateTime::TryParseIso(c.isoFinish, finish));
        EXPECT_EQ(timer->StartTime(), start);
        EXPECT_EQ(timer->FinishTime(), finish);
        EXPECT_EQ(PlayerPrefs::GetString("roulettes_timer_Start"), c.isoStart);
        EXPECT_EQ(PlayerPrefs::GetString("roulettes_timer_Finish"), c.isoFinish);
        timer->Stop();
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);

    // Text that is no moment at all: logged, and the timer ends in the first frame.
    Stored("roulettes_timer_Start", "soon");
    Stored("roulettes_timer_Finish", "later");
    auto control = RestartGame();
    int over = 0;
    control->GetRealtimeTimer(kRoulette)->OnTimeOver().Subscribe([&] { ++over; });
    EXPECT_TRUE(LoggedError("Timer roulettes_timer: the stored moments \"soon\" and \"later\""));
    RunFrames(1);
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(control->IsTimerActive(kRoulette));
}

TEST_F(ServicesRealtimeTimer, OldDeviceTextsThatAreNoMomentAreRefused) {
    using Order = LegacyDateTimeText::DateOrder;
    DateTime out;
    EXPECT_TRUE(LegacyDateTimeText::TryParse("1/2/26 12:00:00 AM", Order::MonthFirst, out));
    EXPECT_EQ(out, DateTime::FromParts(2026, 1, 2, 0, 0, 0));
    EXPECT_TRUE(LegacyDateTimeText::TryParse("1/2/2026 12:30 p.m.", Order::DayFirst, out));
    EXPECT_EQ(out, DateTime::FromParts(2026, 2, 1, 12, 30, 0));
    for (const char* text : {"", "2026-03-14T08:00:00Z", "2/30/2026 08:00:00",
                             "3/14/2026 13:00:00 PM", "3/14/2026 08:00:00 tomorrow",
                             "3/14/20265 08:00:00", "3-14.2026 08:00:00", "3/14/2026"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LegacyDateTimeText::TryParse(text, Order::MonthFirst, out));
    }
}

TEST_F(ServicesRealtimeTimer, ADeviceClockAheadOfTheValidatorRunsTheTimerOnTheValidatorsTime) {
    OpenStore();
    auto validator = std::make_shared<OffsetValidator>();
    RealtimeTimer timer(service, "clock_timer", validator);
    std::vector<double> violations;
    timer.OnValidationViolated().Subscribe([&](double s) { violations.push_back(s); });

    // Ten minutes ahead of the device, or no time at all: no violation.
    validator->offsetSeconds = 600;
    timer.Start(3600);
    validator->failed = true;
    timer.ValidateTime();
    EXPECT_TRUE(timer.IsTimeValidationFailed());
    EXPECT_FALSE(timer.IsTimeValidationAvailable());
    RunFrames(2);
    EXPECT_TRUE(violations.empty());
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);

    // Ten minutes behind: found at the next pause, reported at the next frame.
    validator->failed = false;
    validator->offsetSeconds = -600;
    engine::Application::NotifyPause(true);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Time Validation violated!"});
    EXPECT_DOUBLE_EQ(timer.OffsetSeconds(), 600);
    EXPECT_EQ(timer.TimeLeft(), TimeSpan::FromMinutes(70));
    RunFrames(2);
    EXPECT_EQ(violations, std::vector<double>{600});
    EXPECT_TRUE(timer.IsTimeValid());

    // The timer ends by the validator's clock, ten minutes after the device's.
    Advance(TimeSpan::FromMinutes(65));
    RunFrames(1);
    EXPECT_TRUE(timer.IsTimerActive());
    Advance(TimeSpan::FromMinutes(5));
    RunFrames(1);
    EXPECT_FALSE(timer.IsTimerActive());
}

TEST_F(ServicesRealtimeTimer, AValidationOnAWorkerTaskIsReportedByTheNextFrame) {
    OpenStore();
    auto validator = std::make_shared<OffsetValidator>();
    RealtimeTimer timer(service, "clock_timer", validator);
    timer.Start(60);
    std::vector<double> violations;
    timer.OnValidationViolated().Subscribe([&](double s) { violations.push_back(s); });
    validator->offsetSeconds = -120;
    timer.ValidateTimeAsync();
    // Until the task has run the frame step may report nothing; afterwards once.
    // (bounded by wall time, not a frame count: a busy machine may start the
    // worker late).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (violations.empty() && std::chrono::steady_clock::now() < deadline) {
        RunFrames(1);
        std::this_thread::yield();
    }
    EXPECT_EQ(violations, std::vector<double>{120});
    RunFrames(2);
    EXPECT_EQ(violations.size(), 1u);
}

TEST_F(ServicesRealtimeTimer, StartingAgainAndAgainKeepsOneSubscriptionOfEachHandler) {
    OpenStore();
    {
        RealtimeTimer timer(service, "twice");
        int over = 0;
        timer.Start(10);
        timer.Start(10);
        timer.Initialize();
        EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                                   "Trying to Start already active timer with key twice"));
        EXPECT_EQ(service->OnUpdateEvent().Count(), 1u);
        EXPECT_EQ(service->OnApplicationFocusEvent().Count(), 1u);
        EXPECT_EQ(service->OnApplicationPauseEvent().Count(), 1u);
        timer.OnTimeOver().Subscribe([&] { ++over; });
        Advance(TimeSpan::FromSeconds(10));
        RunFrames(3);
        EXPECT_EQ(over, 1);

        // Moving the finish needs a running timer.
        timer.AddTime(5);
        EXPECT_TRUE(LoggedError("Add time is impossible! Timer twice is not active!"));
        timer.Start(10);
        timer.AddTime(5);
        EXPECT_EQ(timer.TimeLeft(), TimeSpan::FromSeconds(15));

        timer.Deinitialize();
        EXPECT_TRUE(service->OnUpdateEvent().Empty());
        EXPECT_TRUE(timer.OnTimeOver().Empty());
        timer.Initialize();
        EXPECT_EQ(service->OnUpdateEvent().Count(), 1u);
    }
    // A destroyed timer leaves nothing behind on the service.
    EXPECT_TRUE(service->OnUpdateEvent().Empty());
    EXPECT_TRUE(service->OnApplicationPauseEvent().Empty());
}

TEST_F(ServicesRealtimeTimer, APlayTimeCountdownSavesByItsFrequencyAndEndsOnce) {
    OpenStore();
    InGameTimer timer("ingame", 5.0f);
    timer.Construct(*service);
    int over = 0;
    timer.OnTimeOver().Subscribe([&] { ++over; });
    timer.Start(60);
    EXPECT_EQ(PlayerPrefs::GetInt("ingame_IsActive"), 1);

    // The first step saves, then every 5 s of countdown or so.
    RunFrames(1, 0.02f);
    const float firstSave = PlayerPrefs::GetFloat("ingame_Timer", -1);
    EXPECT_NEAR(firstSave, 59.98f, 0.05f);
    RunFrames(200, 0.02f);  // 4 s
    EXPECT_EQ(PlayerPrefs::GetFloat("ingame_Timer", -1), firstSave);
    RunFrames(75, 0.02f);  // 5.5 s in all
    EXPECT_NEAR(PlayerPrefs::GetFloat("ingame_Timer", -1), 54.9f, 0.1f);

    // A new run restores the countdown from the store.
    InGameTimer restored("ingame", 5.0f);
    restored.Construct(*service);
    EXPECT_TRUE(restored.IsActive());
    EXPECT_NEAR(restored.SecondsLeft(), 54.9f, 0.1f);
    restored.Stop();
    EXPECT_FALSE(restored.IsActive());

    timer.Start(1);
    RunFrames(100, 0.02f);
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(timer.SecondsLeft(), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("ingame_IsActive", -1), 0);
    timer.AddTime(3);  // an inactive timer starts
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(timer.SecondsLeft(), 3.0f);
}

}  // namespace
}  // namespace Brawnex::Services
