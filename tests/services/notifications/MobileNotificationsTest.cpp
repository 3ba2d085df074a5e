// Local notifications: the providers over the in-memory notification center,
// and the service composed by the container: the trigger table on a fixed
// clock, the group draw, the switch, scheduling on pause and quit and
// cancelling on focus, the opening and refusal reports, the deep link of the
// notification that opened the game, and the shipped messages.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/contracts/MobileNotificationAnalyticsController.h"
#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/calendar/LocalTime.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/economy/CurrencyService.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/notifications/ActiveLeagueRewardsNotificationTrigger.h"
#include "services/notifications/AndroidMobileNotificationProvider.h"
#include "services/notifications/FreeRouletteAccessNotificationTrigger.h"
#include "services/notifications/GameUpdateNotificationTrigger.h"
#include "services/notifications/HoursAfterGameNotificationTrigger.h"
#include "services/notifications/IosMobileNotificationProvider.h"
#include "services/notifications/MobileNotificationDataInstaller.h"
#include "services/notifications/MobileNotificationService.h"
#include "services/notifications/NeedCupsNotificationTrigger.h"
#include "services/notifications/RareRouletteAccessNotificationTrigger.h"
#include "services/notifications/SpecialTimeNotificationTrigger.h"
#include "services/save/SaveKeys.h"
#include "services/time/RealtimeService.h"
#include "services/time/RealtimeTimersControl.h"
#include "services/time/RealtimeTimersInstaller.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/analytics/AnalyticsStubs.h"
#include "tests/support/services/FakePreferenceManager.h"

namespace Brawnex::MobileNotifications {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Drives the notification service as a running game would: a start builds and injects the scene,
// focus and pause events follow, and the in-memory center shows what was scheduled. Time comes
// from utcNow, which the clock callback reads on each call, so a test moves time by changing that
// field. The preference fake and the center outlive a restart made by Start, so the new service
// finds the records and notifications of the run before. The fakes belong to the fixture and are
// lent to the container through shared pointers that do not delete them.
template <class T>
std::shared_ptr<T> Unowned(T& object) {
    return std::shared_ptr<T>(&object, [](T*) {});
}

class FakeLeagueRewards final : public UI::ILeagueAvailableRewards {
public:
    int AvailableRewardsCount() const override { return count; }
    int count = 0;
};

// Plays both the analytics service and the one controller it hands out. Reports become lines such
// as "opened Rewards" in a single list, so tests can compare their order as well as their content.
class RecordingAnalytics final
    : public ::Brawnex::test::ControllerStub<Services::Analytics::MobileNotificationAnalyticsController>,
      public ::Brawnex::test::AnalyticsServiceStub {
public:
    void SendMessageOpeningNotification(const std::string& title, bool opened) override {
        events.push_back((opened ? "opened " : "not opened ") + title);
    }
    void SendMessageSpeedNotifications(const std::string& title) override {
        events.push_back("quick " + title);
    }
    void SendMessagesDeliveredNotificationsRating() override { events.push_back("rating"); }
    void SendMessageRefusalKey(const std::string& title) override {
        events.push_back("refused " + title);
    }

    std::vector<std::string> events;

protected:
    // A request for a different controller type gets null.
    Services::Analytics::IAnalyticsController* GetAnalyticsControllerByType(
        std::type_index type) override {
        return type == typeid(Services::Analytics::MobileNotificationAnalyticsController) ? this
                                                                                          : nullptr;
    }
};

// Creates the trigger with its default fields, then lets the callback change them. Calling an
// empty std::function would throw, hence the check.
template <class T>
std::shared_ptr<T> Trigger(std::function<void(T&)> set = {}) {
    auto trigger = std::make_shared<T>();
    if (set) set(*trigger);
    return trigger;
}

// The title serves as asset name, title key and stem of the body key: "A" gives "A_Body". Group 0
// means no group, so such a message is scheduled on its own account, while messages sharing a
// higher index compete for one place per pause.
engine::AssetRef<MobileNotificationMessageData> Message(
    std::string title, std::shared_ptr<MobileNotificationTrigger> trigger, int group = 0,
    std::string link = "MainMenu") {
    auto message = std::make_shared<MobileNotificationMessageData>();
    message->titleKey = title;
    message->messageKey = title + "_Body";
    message->retrieveCustomDataString = std::move(link);
    // The trigger may be null; the trigger table has a case for that, and it expects nothing to be
    // scheduled.
    message->notificationTrigger = engine::AssetRef<MobileNotificationTrigger>(title, trigger);
    message->messageGroupIndex = group;
    message->channelId = "reminders";
    return engine::AssetRef<MobileNotificationMessageData>(title, message);
}

std::vector<std::string> Titles(const std::vector<engine::PostedNotification>& posted) {
    std::vector<std::string> titles;
    for (const auto& p : posted) titles.push_back(p.notification.title);
    return titles;
}

class MobileNotificationsTest : public engine::test::EngineFixture {
public:
    /// Tuesday 2026-03-10, 18:00:07.250 local, two hours ahead of UTC.
    static DateTime LocalNow() { return DateTime::FromParts(2026, 3, 10, 18, 0, 7, 250); }

    MobileNotificationsTest() : center(*engine::LocalNotifications::Instance()) {
        RegisterGameTypes();
        engine::LocalTime::SetUtcOffsetForTests(TimeSpan::FromHours(2));
        // The callback captures the fixture and is called long after this constructor, so later
        // changes to utcNow take effect at once.
        DateTime::SetClockForTests([this] { return utcNow; });
        engine::PlayerPrefs::UseStore(nullptr);
        // This object is separate from the "Notifications" scene object, so the timers keep
        // running across the restarts made by Start.
        realtimeService = engine::GameObject::Create("RealtimeService")
                              ->AddComponent<Services::RealtimeService>();
        Services::RealtimeTimersData table;
        table.Add(Services::RealtimeTimersInstaller::ROULETTES_TIMER,
                  Services::RealtimeTimerData{4});
        timers = std::make_unique<Services::RealtimeTimersControl>(*realtimeService, table);
        options.androidChannelDatas.push_back({});
        // The same id that Message writes into its messages; the trigger table expects the posts
        // under this channel.
        options.androidChannelDatas[0].channelId = "reminders";
        options.androidChannelDatas[0].channelName = "Reminders";
    }
    ~MobileNotificationsTest() override {
        // The clock callback points into this fixture. Left in place, it would read a destroyed
        // object the next time something asks for the time.
        DateTime::ResetClock();
        engine::LocalTime::ResetUtcOffset();
    }

    /// A new start of the game: the scene's providers and service, injected
    /// by the container, then the first frame.
    MobileNotificationService& Start(MobileNotificationMessages messageList) {
        // The old scene is destroyed before its successor is created. Two living services would
        // both react to the next focus and pause events.
        if (scene) engine::Object::DestroyImmediate(scene);
        // Taking the list by value is what lets tests call Start(messages): the member is copied
        // into the parameter first and then moved back, so it is not moved onto itself.
        messages = std::move(messageList);
        scene = engine::GameObject::Create("Notifications");
        // Both platform providers are present at the same time, yet the tests expect a single post
        // for a scheduled message.
        providers = {scene->AddComponent<AndroidMobileNotificationProvider>(),
                     scene->AddComponent<IosMobileNotificationProvider>()};
        service = scene->AddComponent<MobileNotificationService>();

        container = std::make_shared<engine::DiContainer>();
        container->InstallInstance(*engine::Assets::Load<StoreButtonsDataInstaller>());
        // This is shipped data and not a test value: the cup cases of the trigger table depend on
        // the league limits loaded here.
        container->InstallInstance(*engine::Assets::Load<League::LeagueProgressInstaller>());
        container->Bind<Services::IPreferenceManager>().FromInstance(
            Unowned<Services::IPreferenceManager>(prefs));
        container->Bind<Currency::ICurrencyService>().FromInstance(
            Unowned<Currency::ICurrencyService>(currency));
        container->Bind<Services::Analytics::IAnalyticsService>().FromInstance(
            Unowned<Services::Analytics::IAnalyticsService>(analytics));
        container->Bind<MobileNotificationProviders>().FromInstance(providers);
        container->Bind<MobileNotificationOptions>().FromInstance(options);
        container->Bind<MobileNotificationMessages>().FromInstance(messages);
        container->Bind<Services::RealtimeTimersControl>().FromInstance(
            Unowned<Services::RealtimeTimersControl>(*timers));
        container->Bind<UI::ILeagueAvailableRewards>().FromInstance(
            Unowned<UI::ILeagueAvailableRewards>(leagueRewards));
        container->Inject(*service);
        // When this frame is over, the service has cancelled what an earlier run left and has sent
        // its opening reports. Tests that compare those reports therefore clear analytics.events
        // before calling Start, not after it.
        RunFrames(1);
        return *service;
    }

    /// The game goes to the background and (when `back`) returns to the front.
    std::vector<engine::PostedNotification> Pause() {
        engine::Application::NotifyFocus(false);
        engine::Application::NotifyPause(true);
        // The list is copied between pause and resume, because regaining the focus cancels the
        // schedule and would leave nothing to look at.
        auto scheduled = center.scheduled();
        engine::Application::NotifyPause(false);
        engine::Application::NotifyFocus(true);
        return scheduled;
    }

    // Returns null when no record was saved at all, which differs from a saved record with no
    // entries.
    std::shared_ptr<SentNotificationsSaveData> SentRecord() {
        auto it = prefs.records.find(Services::SaveKeys::SentNotificationsSaveData);
        return it == prefs.records.end() ? nullptr : it->second.As<SentNotificationsSaveData>();
    }

    // 16:00:07.250 UTC. Fire times and the sent record are in UTC, while the trigger settings are
    // local hours and minutes.
    DateTime utcNow = LocalNow() - TimeSpan::FromHours(2);
    engine::LocalNotifications& center;
    Tests::FakePreferenceManager prefs;
    // Constructed from prefs, so it has to be declared after it: members are initialized in the
    // order of their declaration.
    Currency::CurrencyService currency{prefs};
    RecordingAnalytics analytics;
    Services::RealtimeService* realtimeService = nullptr;
    std::unique_ptr<Services::RealtimeTimersControl> timers;
    FakeLeagueRewards leagueRewards;
    MobileNotificationOptions options;
    MobileNotificationMessages messages;
    MobileNotificationProviders providers;
    std::shared_ptr<engine::DiContainer> container;
    engine::GameObject* scene = nullptr;
    MobileNotificationService* service = nullptr;
};

// Each case sets its state, starts a game with a single message and pauses it. The store, the
// timers and the reward count belong to the fixture and carry over from case to case, so a case
// that depends on one of them sets it itself.
TEST_F(MobileNotificationsTest, EachTriggerSchedulesAtItsLocalTimeOrNotAtAll) {
    using Gems = std::function<void(MobileNotificationsTest&)>;
    const DateTime now = LocalNow();
    // The seconds and milliseconds are those of the current moment. These triggers replace the
    // hour and the minute and leave the rest, so a setting of 13:30 fires at 13:30:07.250.
    const auto tomorrowAt = [&](int h, int m) {
        return DateTime::FromParts(2026, 3, 11, h, m, 7, 250);
    };
    struct Case {
        const char* name;
        std::shared_ptr<MobileNotificationTrigger> trigger;
        Gems state;
        std::optional<DateTime> localTime;  // none: not scheduled
        // Zero stands for no repeat. The value is not read for a case without a localTime.
        double repeatHours;
    };
    const auto setLeagueRewards = [](int count) {
        return [count](MobileNotificationsTest& t) { t.leagueRewards.count = count; };
    };
    // Starts the timer with the given time left, or stops it when there is none. For example, 1 h
    // 20 min 5 s is 3600 + 1200 + 5 = 4805 seconds, the delay its case expects. The total is used,
    // so 26 hours do not shrink to 2.
    const auto roulette = [](std::optional<TimeSpan> left) {
        return [left](MobileNotificationsTest& t) {
            auto* timer = t.timers->GetRealtimeTimer("roulettes_timer");
            if (left)
                timer->Start(static_cast<float>(left->TotalSeconds()));
            else
                timer->Stop();
        };
    };
    const auto balance = [](Currency::CurrencyType type, float value) {
        return [type, value](MobileNotificationsTest& t) {
            t.currency.SetCurrencyValue({{type, value}});
        };
    };
    const auto leagueAt = [](int h, int m) {
        return Trigger<ActiveLeagueRewardsNotificationTrigger>([h, m](auto& t) {
            t.hoursTimeNotification = h;
            t.minutesTimeNotification = m;
        });
    };
    // Start and end get the same hour and minute, so the expected fire time is one exact moment.
    // The changes are made to the caller's object, and the returned pointer keeps the concrete
    // trigger type.
    const auto window = [](auto trigger, int h, int m, int repeat) {
        trigger->startHoursTimeNotification = trigger->endHoursTimeNotification = h;
        trigger->startMinutesTimeNotification = trigger->endMinutesTimeNotification = m;
        trigger->repeatHoursDelay = repeat;
        return trigger;
    };
    // One trigger object serves both cup cases, so they differ in the balance alone: 120 cups
    // schedule, 2400 do not.
    auto needCups = window(std::make_shared<NeedCupsNotificationTrigger>(), 19, 45, 24);
    needCups->cupsForNextLeagueMax = 30;

    // The league cases show how the day is chosen: at 18:00 local time 13:30 is over and moves to
    // March 11, while 20:15 is still ahead and stays on March 10. The gem cases show that the
    // price is an inclusive limit: 49.9 is too little and exactly 50 is enough.
    const std::vector<Case> cases = {
        // 13:30 has passed at 18:00: tomorrow.
        {"league rewards, past today", leagueAt(13, 30), setLeagueRewards(1), tomorrowAt(13, 30),
         0},
        {"league rewards, later today", leagueAt(20, 15), setLeagueRewards(2),
         DateTime::FromParts(2026, 3, 10, 20, 15, 7, 250), 0},
        {"league rewards, none reached", leagueAt(20, 15), setLeagueRewards(0), std::nullopt, 0},
        {"free roulette", Trigger<FreeRouletteAccessNotificationTrigger>(),
         roulette(TimeSpan::FromHours(1) + TimeSpan::FromMinutes(20) + TimeSpan::FromSeconds(5)),
         now + TimeSpan::FromSeconds(4805), 0},
        // The whole span, days included.
        {"free roulette, over a day", Trigger<FreeRouletteAccessNotificationTrigger>(),
         roulette(TimeSpan::FromHours(26) + TimeSpan::FromMinutes(3)),
         now + TimeSpan::FromMinutes(26 * 60 + 3), 0},
        {"free roulette, timer off", Trigger<FreeRouletteAccessNotificationTrigger>(),
         roulette(std::nullopt), std::nullopt, 0},
        {"game update", Trigger<GameUpdateNotificationTrigger>(), {}, std::nullopt, 0},
        {"hours after game, over a day",
         Trigger<HoursAfterGameNotificationTrigger>(
             [](auto& t) { t.hoursForNextNotification = 30; }),
         {},
         now + TimeSpan::FromHours(30),
         0},
        {"rare roulette, short of the price",
         window(std::make_shared<RareRouletteAccessNotificationTrigger>(), 19, 45, 0),
         balance(Currency::CurrencyType::Gems, 49.9f), std::nullopt, 0},
        {"rare roulette, at the price",
         window(std::make_shared<RareRouletteAccessNotificationTrigger>(), 19, 45, 0),
         balance(Currency::CurrencyType::Gems, 50.0f),
         DateTime::FromParts(2026, 3, 10, 19, 45, 7, 250), 0},
        // The shipped table's last reachable league starts at 2300 cups.
        {"need cups, below the last league", needCups, balance(Currency::CurrencyType::Cups, 120),
         DateTime::FromParts(2026, 3, 10, 19, 45, 7, 250), 24},
        {"need cups, far past the last league", needCups,
         balance(Currency::CurrencyType::Cups, 2400), std::nullopt, 24},
        {"special time, past today",
         window(std::make_shared<SpecialTimeNotificationTrigger>(), 9, 0, 24),
         {},
         tomorrowAt(9, 0),
         24},
        {"no trigger", nullptr, {}, std::nullopt, 0},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.state) c.state(*this);
        Start({Message("Title", c.trigger)});
        const auto scheduled = Pause();
        if (!c.localTime) {
            EXPECT_TRUE(scheduled.empty());
            continue;
        }
        ASSERT_EQ(scheduled.size(), 1u);
        const engine::Notification& n = scheduled[0].notification;
        // The case holds local time and the center UTC: 13:30:07.250 on March 11 must arrive as
        // 11:30:07.250.
        EXPECT_EQ(n.fireTime, *c.localTime - TimeSpan::FromHours(2)) << n.fireTime.ToIsoString();
        // A missing interval is read as zero, so a case with repeatHours 0 accepts a notification
        // that carries no interval.
        EXPECT_EQ(n.repeatInterval.value_or(TimeSpan::Zero()), TimeSpan::FromHours(c.repeatHours));
        EXPECT_EQ(n.intentData, "Title");
        EXPECT_EQ(scheduled[0].channelId, "reminders");
        // The sent record keeps the moment in UTC.
        auto sent = SentRecord();
        ASSERT_TRUE(sent);
        // The key is "Title" in each case, and a record keeps the first moment it was given. This
        // check therefore also needs the entry of the previous case to be gone by now.
        EXPECT_EQ(sent->SentNotifications().at("Title"), n.fireTime);
    }
}

TEST_F(MobileNotificationsTest, EachPauseSendsTheUngroupedMessageAndOneOfTheGroup) {
    auto always =
        Trigger<HoursAfterGameNotificationTrigger>([](auto& t) { t.hoursForNextNotification = 5; });
    auto a = Message("A", always, 2);
    // The same reference to A is listed twice on purpose, to see whether a duplicate raises its
    // chance in the draw.
    Start({Message("Always", always), a, Message("B", always, 2), a, Message("C", always, 2)});

    std::map<std::string, int> drawn;
    for (int i = 0; i < 90; ++i) {
        const auto titles = Titles(Pause());
        // Ends the test when the count is off, so that reading titles[1] below cannot go past the
        // end.
        ASSERT_EQ(titles.size(), 2u);
        EXPECT_EQ(titles[0], "Always");
        ++drawn[titles[1]];
        // Gaining the focus cancelled them.
        EXPECT_TRUE(center.scheduled().empty());
    }
    // A listed twice is still drawn as one of three (about 30 each, not 45 for A).
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& [title, count] : drawn) {
        // The count has a standard deviation of sqrt(90 * 1/3 * 2/3), about 4.5, so the limits lie
        // some 2.7 deviations from 30. If the duplicate counted, A would be expected at 45, above
        // the upper limit, and B and C at 22.5.
        EXPECT_GE(count, 18) << title;
        EXPECT_LE(count, 42) << title;
    }
}

TEST_F(MobileNotificationsTest, TheSwitchIsOnInANewRecordAndGatesAllScheduling) {
    auto& svc = Start({Message("Later", Trigger<HoursAfterGameNotificationTrigger>())});
    EXPECT_TRUE(svc.IsInitialized());
    EXPECT_TRUE(svc.IsActive());
    int raised = 0;
    // Subscribed after the start, so the count covers the changes made by this test and nothing
    // raised while starting.
    svc.OnSetNotificationState().Subscribe([&] { ++raised; });

    svc.SetIsActive(false);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Pause().empty());
    // The switch survives a restart; setting it on schedules at once.
    auto& next = Start(messages);
    // Start has destroyed the scene that svc belongs to, so the checks from here on go through
    // next.
    EXPECT_FALSE(next.IsActive());
    next.SetIsActive(true);
    EXPECT_EQ(center.scheduled().size(), 1u);
    EXPECT_TRUE(prefs.records.at(Services::SaveKeys::MobileNotificationSaveData)
                    .As<MobileNotificationSaveData>()
                    ->IsActive());
}

TEST_F(MobileNotificationsTest, APauseThenAQuitScheduleOnceAndKeepTheFirstMoment) {
    Start({Message("Later", Trigger<HoursAfterGameNotificationTrigger>(
                                [](auto& t) { t.hoursForNextNotification = 3; }))});
    // 19:00:07.250 UTC, three hours after the pause.
    const DateTime first = utcNow + TimeSpan::FromHours(3);
    engine::Application::NotifyFocus(false);
    engine::Application::NotifyPause(true);
    utcNow += TimeSpan::FromMinutes(10);
    // The quit schedules anew from the later time, and it replaces the notification from the pause
    // instead of adding a second one. The fire time moves to 19:10:07.250, while the sent record
    // keeps 19:00:07.250.
    engine::Application::Quit();

    ASSERT_EQ(center.scheduled().size(), 1u);
    EXPECT_EQ(center.scheduled()[0].notification.fireTime, first + TimeSpan::FromMinutes(10));
    EXPECT_EQ(SentRecord()->SentNotifications().at("Later"), first);
}

TEST_F(MobileNotificationsTest, TranslatedTextsOnlyWithUseLocalization) {
    auto message =
        Message("Notifications/MissYou_Title", Trigger<HoursAfterGameNotificationTrigger>());
    auto untranslated =
        Message("Notifications/NoSuchTerm", Trigger<HoursAfterGameNotificationTrigger>());
    ASSERT_TRUE(engine::LocalizationManager::Get().SetCurrentLanguage("English"));

    // This first start runs with useLocalization at its default, where the keys themselves are
    // posted as title and text.
    Start({message, untranslated});
    auto scheduled = Pause();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].notification.title, "Notifications/MissYou_Title");
    EXPECT_EQ(scheduled[0].notification.text, "Notifications/MissYou_Title_Body");
    // Neither Message nor the fixture sets an icon, so these are the default ids.
    EXPECT_EQ(scheduled[0].notification.smallIcon, "small_icon_id");
    EXPECT_EQ(scheduled[0].notification.largeIcon, "large_icon_id");

    options.useLocalization = true;
    Start({message, untranslated});
    scheduled = Pause();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].notification.title, "Your fighter misses you");
    // A term without a translation gives an empty title, but the notification is still scheduled.
    EXPECT_EQ(scheduled[1].notification.title, "");
    // The payload stays the term, whatever the text.
    EXPECT_EQ(scheduled[1].notification.intentData, "Notifications/NoSuchTerm");
}

TEST_F(MobileNotificationsTest, AStartedGameHasNoDeepLinkAndReportsWhatWasSent) {
    auto later =
        Trigger<HoursAfterGameNotificationTrigger>([](auto& t) { t.hoursForNextNotification = 2; });
    Start({Message("League", later, 0, "League"),
           Message("Far", Trigger<HoursAfterGameNotificationTrigger>(
                              [](auto& t) { t.hoursForNextNotification = 50; }))});
    // The game stays in the background here. Unlike Pause(), no focus returns, so the schedule is
    // still in place when the next start finds it.
    engine::Application::NotifyFocus(false);
    engine::Application::NotifyPause(true);
    ASSERT_EQ(center.scheduled().size(), 2u);

    // Three hours later the game is started again, not from a notification.
    utcNow += TimeSpan::FromHours(3);
    analytics.events.clear();
    auto& svc = Start(messages);
    EXPECT_FALSE(svc.LastClickedNotificationReturnedResult());
    // Starting cancelled what the last run scheduled.
    EXPECT_TRUE(center.scheduled().empty());
    // League was due after two hours, so after three it has been due and was not opened, and it is
    // reported. Far, due after 50 hours, gets no report. The record is emptied of both, as the
    // check below shows.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"not opened League", "rating"}));
    EXPECT_TRUE(SentRecord()->SentNotifications().empty());

    // The permission is taken away five minutes in: a refusal without a title.
    center.SetPermission(false);
    utcNow += TimeSpan::FromMinutes(5);
    engine::Application::NotifyPause(false);
    engine::Application::NotifyFocus(true);
    EXPECT_EQ(analytics.events.back(), "refused ");
}

TEST_F(MobileNotificationsTest, TheOpeningNotificationGivesItsDeepLinkAndCountsAsQuick) {
    auto later =
        Trigger<HoursAfterGameNotificationTrigger>([](auto& t) { t.hoursForNextNotification = 1; });
    Start({Message("Other", later), Message("Rewards", later, 0, "League")});
    engine::Application::NotifyFocus(false);
    engine::Application::NotifyPause(true);
    ASSERT_EQ(center.scheduled().size(), 2u);

    // Shown an hour later, tapped 59 minutes after that: the game starts from it.
    utcNow += TimeSpan::FromHours(1);
    // Moves what is due from the schedule to the display, where the player can tap it.
    center.DeliverDue(utcNow);
    utcNow += TimeSpan::FromMinutes(59);
    // Index 1 is Rewards: both notifications were due at the same moment and appear in the order
    // of the message list.
    ASSERT_TRUE(center.TapNotification(center.displayed()[1].id));
    analytics.events.clear();
    auto& svc = Start(messages);
    ASSERT_TRUE(svc.LastClickedNotificationReturnedResult());
    // The link is the custom data of the message, "League", and not its title, "Rewards".
    EXPECT_EQ(*svc.LastClickedNotificationReturnedResult(), "League");
    // The display is cleared as well, including Other, which was not tapped.
    EXPECT_TRUE(center.displayed().empty());
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"not opened Other", "opened Rewards",
                                                          "quick Rewards", "rating"}));

    // A refusal names the opening notification, but only in the first minutes.
    center.SetPermission(false);
    // 10 min 59 s after the start is still early enough for the report.
    utcNow += TimeSpan::FromMinutes(10) + TimeSpan::FromSeconds(59);
    engine::Application::NotifyPause(false);
    engine::Application::NotifyFocus(true);
    EXPECT_EQ(analytics.events.back(), "refused Rewards");
    analytics.events.clear();
    utcNow += TimeSpan::FromSeconds(2);
    engine::Application::NotifyFocus(false);
    // An hour and five minutes in.
    utcNow += TimeSpan::FromMinutes(54);
    // The time since the start is now 10:59 + 0:02 + 54:00, that is 65 min 1 s. Its minutes part
    // alone is 5, which would look like the first minutes again, so an empty list here requires
    // comparing the whole span.
    engine::Application::NotifyFocus(true);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(MobileNotificationsTest, AnOpeningADayAndMinutesLaterIsNotQuick) {
    Start({Message("Rewards", Trigger<HoursAfterGameNotificationTrigger>())});
    engine::Application::NotifyFocus(false);
    engine::Application::NotifyPause(true);
    ASSERT_EQ(center.scheduled().size(), 1u);
    // The minutes part of this span is 30, less than the 59 minutes that counted as quick in the
    // previous test. The report must therefore depend on the full day as well, not on the minutes
    // alone.
    utcNow += TimeSpan::FromHours(24) + TimeSpan::FromMinutes(30);
    // DeliverDue is not called in this test, so the id comes from the scheduled list and not from
    // the displayed one.
    ASSERT_TRUE(center.TapNotification(center.scheduled()[0].id));
    analytics.events.clear();
    Start(messages);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"opened Rewards", "rating"}));
}

TEST_F(MobileNotificationsTest, TheShippedMessagesSchedule) {
    auto installer = engine::Assets::Load<MobileNotificationDataInstaller>();
    ASSERT_TRUE(installer);
    ASSERT_EQ(installer->notificationDatas.size(), 8u);
    for (const auto& message : installer->notificationDatas) {
        ASSERT_TRUE(message) << message.name();
        EXPECT_TRUE(message->NotificationTrigger()) << message.name();
    }
    // This replaces the fixture's options, including its hand-made channel, so the center is
    // expected to know exactly one channel. It has to happen before Start, which binds the
    // options.
    options = installer->options;
    ASSERT_TRUE(engine::LocalizationManager::Get().SetCurrentLanguage("English"));
    // Without a reached reward or with a stopped timer, the league and free roulette messages
    // would drop out, as the trigger table shows, and the count of four would not be met.
    leagueRewards.count = 1;
    timers->GetRealtimeTimer("roulettes_timer")->StartWithSettedTime();
    currency.SetCurrencyValue({{Currency::CurrencyType::Gems, 100}});
    Start(installer->notificationDatas);
    ASSERT_EQ(center.channels().size(), 1u);
    EXPECT_EQ(center.channels()[0].name, "Reminders");

    const auto scheduled = Pause();
    // League rewards, free roulette, one of group 1 (each of its triggers
    // holds here), one of group 2.
    ASSERT_EQ(scheduled.size(), 4u);
    EXPECT_EQ(scheduled[0].notification.title, "League rewards are waiting");
    EXPECT_EQ(scheduled[1].notification.title, "Free spin ready");
    for (const auto& posted : scheduled) {
        EXPECT_FALSE(posted.notification.text.empty()) << posted.notification.intentData;
        // Strictly later than now: a shipped message must not be scheduled for the moment of the
        // pause itself.
        EXPECT_GT(posted.notification.fireTime, utcNow) << posted.notification.intentData;
    }
}

}  // namespace
}  // namespace Brawnex::MobileNotifications
